#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "App/PTAppControls.h"
#include "Avocet/VLUnifyWebViewService.h"
#include "Kestrel/VLWebLoadingView.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLUnsharablePanel.h"

namespace {
using WebView = VLSimulatedUnifyWebView;

constexpr const char* kToken = "TOKEN-7f3a-never-logged";
constexpr const char* kPage = "https://acme.velt.us/profile/proto/smart_recognition/get?";

// The page in the alert-view-controller slot of a shown Settings window.
class RecognitionWebPageTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    auto& facts = app_controls::ptAppFacts();
    facts.webDomain = "https://acme.velt.us";
    facts.veltDomain = "https://www.velt.us/home";
    facts.webSessionToken = kToken;
    window_->makeKeyAndOrderFront();
    page_->setDismissBlock([this] {
      ++dismissed_;
      window_->setAlertView(nullptr);
    });
    window_->setAlertViewController(page_);
  }
  static std::shared_ptr<WebView> webView() {
    return VLUnifyWebViewService::shareInstance()->newestWebViewForTesting();
  }
  NSRect slotFrame() const { return window_->alertViewWindow()->frame(); }
  static NSPoint centre(NSRect r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }
  // The page on screen after loading, as the page says.
  std::shared_ptr<WebView> loaded() {
    page_->createImageRecognition();
    auto web = webView();
    web->finishNavigationForTesting(web->getUrl(), 0, 200);
    EXPECT_EQ(web->deliverWebMessageForTesting(R"({"functionName": "page_loaded"})"), true);
    return web;
  }

  std::shared_ptr<VLUnsharablePanel> window_ = VLUnsharablePanel::make({{100, 100}, {800, 700}}, 0);
  std::shared_ptr<VLVideoRecognitionWebView> page_ = std::make_shared<VLVideoRecognitionWebView>();
  int dismissed_ = 0;
};

// Each mode resizes the slot window about its centre, then sets the
// session cookie (on the host of the client's domain, not the page's) and
// navigates to its address, spinning until the page reports it loaded.
TEST_F(RecognitionWebPageTest, ModesAddressesSizesAndTheCookie) {
  struct Mode {
    std::function<void(VLVideoRecognitionWebView&)> start;
    const char* action;
    double width, height;
  };
  for (const auto& m : std::vector<Mode>{{[](auto& p) { p.createImageRecognition(); }, "action=enroll", 640, 670},
                                         {[](auto& p) { p.updateImageRecognition(); }, "action=update", 640, 423},
                                         {[](auto& p) { p.deleteImageRecognition(); }, "action=delete", 450, 184}}) {
    SCOPED_TRACE(m.action);
    auto before = centre(slotFrame());
    m.start(*page_);
    EXPECT_EQ(slotFrame().size.width, m.width);
    EXPECT_EQ(slotFrame().size.height, m.height);
    EXPECT_EQ(centre(slotFrame()).x, before.x);
    EXPECT_EQ(centre(slotFrame()).y, before.y);
    auto web = webView();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->navigations().back().url, std::string(kPage) + m.action);
    EXPECT_EQ(page_->requestUrl(), std::string(kPage) + m.action);
    ASSERT_FALSE(web->cookieCalls().empty());
    const auto& cookie = web->cookieCalls().back();
    EXPECT_EQ(cookie.name, "vak");
    EXPECT_EQ(cookie.value, kToken);
    EXPECT_EQ(cookie.domain, "www.velt.us");
    EXPECT_EQ(cookie.path, "/");
    EXPECT_FALSE(cookie.httpOnly);
    EXPECT_FALSE(cookie.strictSameSite);
    const auto& order = web->callOrder().items();
    EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
              (std::vector<std::string>{"addOrUpdateCookie", "navigate"}));
    EXPECT_TRUE(page_->loadingView()->isSpinning());
    EXPECT_TRUE(page_->webViewContainer()->isHidden());
    EXPECT_FALSE(page_->isWebViewReady());
    EXPECT_TRUE(page_->isWebViewLoading());
  }
  EXPECT_EQ(VLUnifyWebViewService::shareInstance()->createdCountForTesting(), 1);  // one web view for every mode
  auto& config = *webView()->configuration();
  EXPECT_EQ(config.webViewType, 4);
  EXPECT_EQ(config.moduleType, 51);
  EXPECT_EQ(config.instanceName, "Video Recognition");
  EXPECT_TRUE(config.enableMediaDevices && config.enableFullScreen && config.tabFocusesLinks);
  EXPECT_EQ(webView()->parentView(), page_->webViewContainer());
  EXPECT_EQ(webView()->getContainerView()->autoresizingMask(), 18u);
  EXPECT_TRUE(env.logContains(std::string("url = ") + kPage + "action=delete"));
  EXPECT_FALSE(env.logContains(kToken));

  // Out of a window, the root view takes the size about its own centre.
  auto alone = std::make_shared<VLVideoRecognitionWebView>();
  auto root = alone->view();
  EXPECT_EQ(root->frame().size.width, 640);
  EXPECT_EQ(root->frame().size.height, 664);
  alone->deleteImageRecognition();
  EXPECT_EQ(root->frame().origin.x, 95);
  EXPECT_EQ(root->frame().origin.y, 240);
  EXPECT_EQ(root->frame().size.width, 450);
  EXPECT_FALSE(env.logContains(kToken));
}

// A web domain the token may not go to builds no address: the error page,
// no cookie, nothing loaded. A missing token or client domain still loads.
TEST_F(RecognitionWebPageTest, AWebDomainThatIsNotHttpsWithAHostLoadsNothing) {
  for (const char* domain : {"", "http://acme.velt.us", "https://", "acme.velt.us"}) {
    SCOPED_TRACE(domain);
    app_controls::ptAppFacts().webDomain = domain;
    page_->createImageRecognition();
    auto web = webView();
    EXPECT_TRUE(web->navigations().empty());
    EXPECT_TRUE(web->cookieCalls().empty());
    ASSERT_FALSE(web->errorPages().empty());
    EXPECT_EQ(web->errorPages().back().pageType, 12);
    EXPECT_EQ(web->errorPages().back().errorCode, 0);
    EXPECT_FALSE(page_->isWebViewReady());
    EXPECT_FALSE(page_->webViewContainer()->isHidden());
  }
  app_controls::ptAppFacts().webDomain = "https://acme.velt.us";
  app_controls::ptAppFacts().webSessionToken = "";
  app_controls::ptAppFacts().veltDomain = "";
  auto fresh = std::make_shared<VLVideoRecognitionWebView>();
  fresh->createImageRecognition();
  ASSERT_EQ(webView()->cookieCalls().size(), 1u);
  EXPECT_EQ(webView()->cookieCalls().back().value, "");
  EXPECT_EQ(webView()->cookieCalls().back().domain, "");
  EXPECT_EQ(webView()->navigations().size(), 1u);
}

// The page's messages: the Part's cases and what is refused.
TEST_F(RecognitionWebPageTest, MessagesFromThePage) {
  struct Case {
    const char* text;
    const char* from;  // nullptr: the loaded page
    bool answer;
    const char* effect;  // "ready", "closed", "WxH" of the slot window, or "" for none
  };
  const std::vector<Case> cases = {
      {R"({"functionName": "page_loaded"})", nullptr, true, "ready"},
      {R"({"apiName": "page_loaded"})", nullptr, true, "ready"},
      {R"({"functionName": "", "apiName": "action_cancel"})", nullptr, true, "closed"},
      {R"({"functionName": "action_completed", "params": 1})", nullptr, true, "closed"},
      {R"({"functionName": "resize_webview", "args": {"width": 500, "height": 300}})", nullptr, true, "500x300"},
      {R"({"functionName": "resize_webview", "params": {"width": 500, "height": 300}, "args": {"width": 9, "height": 9}})",
       nullptr, true, "500x300"},
      {R"({"functionName": "resize_webview", "params": {"width": 0.5, "height": 300}})", nullptr, true, ""},
      {R"({"functionName": "resize_webview", "params": {"width": "500", "height": 300}})", nullptr, true, ""},
      {R"({"functionName": "resize_webview", "params": {"width": 1e300, "height": 5000}})", nullptr, true, "1440x900"},
      {R"({"functionName": "resize_webview", "params": [500, 300]})", nullptr, true, ""},
      {R"({"functionName": "open_settings"})", nullptr, false, ""},
      {R"(["page_loaded"])", nullptr, false, ""},
      {R"("page_loaded")", nullptr, false, ""},
      {"page_loaded", nullptr, false, ""},
      {R"({"functionName": "page_loaded"} trailing)", nullptr, false, ""},
      {R"({"functionName": "page_loaded"})", "HTTPS://Acme.Velt.us/profile", true, "ready"},
      {R"({"functionName": "page_loaded"})", "http://acme.velt.us/profile", false, ""},
      {R"({"functionName": "action_cancel"})", "https://acme.velt.us.evil.example/x", false, ""},
      {R"({"functionName": "resize_webview", "params": {"width": 1, "height": 1}})", "https://evil.example/", false,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" from ") + (c.from ? c.from : "the page"));
    window_->setAlertViewController(page_);
    page_->createImageRecognition();
    auto web = webView();
    auto before = slotFrame();
    int closedBefore = dismissed_;
    std::optional<std::string> from;
    if (c.from) from = c.from;
    EXPECT_EQ(web->deliverWebMessageForTesting(c.text, from), c.answer);
    std::string effect = c.effect;
    EXPECT_EQ(page_->isWebViewReady(), effect == "ready");
    EXPECT_EQ(dismissed_ - closedBefore, effect == "closed" ? 1 : 0);
    if (effect == "closed") {
      EXPECT_FALSE(window_->alertViewController());
      continue;
    }
    auto after = slotFrame();
    if (effect.find('x') != std::string::npos) {
      auto x = effect.find('x');
      EXPECT_EQ(after.size.width, std::stod(effect.substr(0, x)));
      EXPECT_EQ(after.size.height, std::stod(effect.substr(x + 1)));
      EXPECT_EQ(centre(after).x, centre(before).x);
    } else {
      EXPECT_EQ(after.size.width, before.size.width);
      EXPECT_EQ(after.size.height, before.size.height);
    }
  }
  // An unknown name is logged by name only, cut to 64 characters.
  std::string longName(100, 'n');
  EXPECT_EQ(webView()->deliverWebMessageForTesting(R"({"functionName": ")" + longName + R"("})", std::string(kPage)),
            false);
  EXPECT_TRUE(env.logContains("unknown message: " + std::string(64, 'n')));
  EXPECT_FALSE(env.logContains(std::string(65, 'n') + " "));
  // Cut where a character ends: 63 bytes, then a two-byte letter across the limit.
  std::string accented = std::string(63, 'a') + "\xC3\xA9" + "tail";
  webView()->deliverWebMessageForTesting(R"({"functionName": ")" + accented + R"("})", std::string(kPage));
  EXPECT_TRUE(env.logContains("unknown message: " + std::string(63, 'a')));
  EXPECT_FALSE(env.logContains("unknown message: " + std::string(63, 'a') + "\xC3"));
}

// Another page's message is logged by its length alone: its text could
// write a line of its own.
TEST_F(RecognitionWebPageTest, ARefusedMessageIsLoggedByItsLength) {
  page_->createImageRecognition();
  const std::string message = R"({"functionName": "x\nI VeltSetting -[VLX y]:1 forged"})";
  EXPECT_EQ(webView()->deliverWebMessageForTesting(message, std::string("https://evil.example/")), false);
  EXPECT_TRUE(
      env.logContains("message refused: not from the recognition page, " + std::to_string(message.size()) + " bytes"));
  EXPECT_FALSE(env.logContains("forged"));
}

// Loading, loaded and error states; the crash and the refresh.
TEST_F(RecognitionWebPageTest, StatesErrorsCrashAndRefresh) {
  auto web = loaded();
  EXPECT_TRUE(page_->isWebViewReady());
  EXPECT_FALSE(page_->webViewContainer()->isHidden());
  EXPECT_TRUE(page_->loadingView()->isHidden());
  EXPECT_EQ(web->startNavigationForTesting("https://elsewhere.example/"), true);  // navigation stays allowed

  web->finishNavigationForTesting("https://acme.velt.us/profile?x=1", 0, 500);  // the status is only logged
  EXPECT_TRUE(web->errorPages().empty());
  EXPECT_TRUE(page_->isWebViewReady());
  EXPECT_TRUE(env.logContains("errorCode = 0, httpStatus = 500"));

  web->finishNavigationForTesting("https://acme.velt.us/profile", -1009, 0);
  ASSERT_EQ(web->errorPages().size(), 1u);
  EXPECT_EQ(web->errorPages().back().pageType, -1009);
  EXPECT_EQ(web->errorPages().back().errorCode, -1009);
  EXPECT_FALSE(page_->isWebViewReady());

  EXPECT_EQ(web->crashEngineForTesting(3), true);
  EXPECT_EQ(web->errorPages().back().pageType, 12);
  EXPECT_EQ(web->errorPages().back().errorCode, 0);
  EXPECT_TRUE(env.logContains("crashType: 3"));

  EXPECT_EQ(web->pressErrorPageRefreshForTesting(), true);
  EXPECT_EQ(web->navigations().size(), 2u);
  EXPECT_EQ(web->navigations().back().url, std::string(kPage) + "action=enroll");
  EXPECT_TRUE(page_->loadingView()->isSpinning());

  EXPECT_TRUE(web->reportCreatedForTesting(false));
  EXPECT_EQ(web->errorPages().back().pageType, 12);

  // Creation fails: the error state, and the next load tries again.
  window_->setAlertView(nullptr);
  EXPECT_FALSE(page_->webView());
  VLUnifyWebViewService::shareInstance()->setCreateFailsForTesting(true);
  page_->createImageRecognition();
  EXPECT_FALSE(page_->webView());
  EXPECT_FALSE(page_->isWebViewReady());
  EXPECT_FALSE(page_->loadingView()->isSpinning());
  VLUnifyWebViewService::shareInstance()->setCreateFailsForTesting(false);
  page_->createImageRecognition();
  EXPECT_TRUE(page_->webView());
}

// Escape closes once; leaving the screen destroys the web view, and the
// next mode makes another.
TEST_F(RecognitionWebPageTest, EscapeLeavingTheScreenAndRelease) {
  auto web = loaded();
  page_->cancelOperation();
  EXPECT_EQ(dismissed_, 1);
  EXPECT_FALSE(window_->alertView());
  EXPECT_TRUE(web->isDestroyed());
  EXPECT_FALSE(page_->webView());
  EXPECT_TRUE(env.logContains("_webView = "));

  window_->setAlertViewController(page_);
  page_->updateImageRecognition();
  auto second = webView();
  EXPECT_NE(second, web);
  EXPECT_EQ(VLUnifyWebViewService::shareInstance()->createdCountForTesting(), 2);
  window_->setAlertView(nullptr);
  page_->updateImageRecognition();  // off screen: made again, then released with the page
  auto third = webView();
  page_.reset();
  EXPECT_TRUE(third->isDestroyed());
  EXPECT_TRUE(VLUnifyWebViewService::shareInstance()->webViewsForTesting().empty());
}

// The camera: granted when authorised, asked for and denied when not yet
// decided, denied otherwise, and only for this page on the web domain.
TEST_F(RecognitionWebPageTest, CameraPermission) {
  auto web = loaded();
  struct Case {
    long status;
    std::int64_t state;
    std::size_t prompts;
  };
  for (const auto& c : std::vector<Case>{{AVAuthorizationStatusAuthorized, 1, 0},
                                         {AVAuthorizationStatusDenied, 2, 0},
                                         {AVAuthorizationStatusRestricted, 2, 0},
                                         {AVAuthorizationStatusNotDetermined, 2, 1}}) {
    SCOPED_TRACE(c.status);
    starling_controls::resetAuthorization();
    starling_controls::setAuthorizationStatus(AVMediaTypeVideo, c.status);
    auto answer = web->requestPermissionForTesting(2);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->handled);
    EXPECT_EQ(answer->permissionState, c.state);
    EXPECT_EQ(starling_controls::pendingAccessRequests(AVMediaTypeVideo), c.prompts);
  }
  // The user answers the prompt on the system's thread; the next request is granted.
  EXPECT_EQ(starling_controls::answerAccessRequests(AVMediaTypeVideo, true), 1u);
  EXPECT_TRUE(env.logContains("camera access granted = 1"));
  EXPECT_EQ(web->requestPermissionForTesting(2)->permissionState, 1);

  // Another permission, or another page the view reached: denied.
  EXPECT_EQ(web->requestPermissionForTesting(1)->permissionState, 2);
  web->finishNavigationForTesting("https://evil.example/camera", 0, 200);
  EXPECT_EQ(web->requestPermissionForTesting(2)->permissionState, 2);
  EXPECT_EQ(starling_controls::pendingAccessRequests(AVMediaTypeVideo), 0u);
}

}  // namespace
