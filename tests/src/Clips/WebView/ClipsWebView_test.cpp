/*
 * Drives a web view controller against a simulated web view service and an owner that records
 * requests. Loading an address makes the web view on demand and starts a navigation. Messages from
 * the page pass a sender check, are parsed and go to the owner, whose answer is handed back to the
 * web view; replies travel the other way as script calls. Several tests capture the log as well,
 * because addresses must appear there masked and page parameters not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avocet/VLUnifyWebViewService.h"
#include "Clips/WebView/VLClipsWebViewController.h"
#include "Foundation/NSUserDefaults.h"
#include "Merlin/VLLogSink.h"
#include "Merlin/VLLogger.h"
#include "Plover/Controls.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLUtil.h"
#include "support/VeltModuleTest.h"
#include "testing/Clips/ClipsWebViewTestApi.h"

namespace {
// A subclass that turns the faster web engine off.
class NoCEFController : public VLClipsWebViewController {
 public:
  // Wins over the feature toggle: with the toggle on, this class still gets web view type 4
  // instead of 2.
  bool disableCEF() const override { return true; }
};

constexpr const char* kHome = "https://clips.velt.example/app";

class ClipsWebViewTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The delegate comes before view(), so the owner's background color is already known when the
    // root view is built.
    vc_->setDelegate(owner_);
    vc_->view();
  }
  static std::shared_ptr<VLSimulatedUnifyWebView> webView() {
    // The service is shared by all controllers, so this gives the web view made last, whichever
    // controller asked for it. It is null until a load has made one.
    return VLUnifyWebViewService::shareInstance()->newestWebViewForTesting();
  }
  // Loaded and finished at the home address.
  std::shared_ptr<VLSimulatedUnifyWebView> loaded() {
    vc_->startLoadWithUrl(std::string(kHome));
    auto web = webView();
    // Without this the load stays pending, and a second load of the same address would be skipped.
    web->finishNavigationForTesting(kHome, 0, 200);
    return web;
  }

  // The owner: records each request and answers as it is told.
  std::shared_ptr<velt_testing::ClipsOwnerRecorder> owner_ =
      std::make_shared<velt_testing::ClipsOwnerRecorder>("Clips Owner", NSColor::withToken("ownerBackground"));
  // Declared after owner_ and therefore destroyed before it, so the owner is still alive while the
  // controller shuts down.
  std::shared_ptr<VLClipsWebViewController> vc_ = std::make_shared<VLClipsWebViewController>();
};

// The web view as configured, by the kernel toggle and the subclass's choice.
TEST_F(ClipsWebViewTest, ConfigurationAndCreation) {
  struct Case {
    bool toggle, disableCEF;
    std::int64_t type;
  };
  // Type 2 needs the toggle on and no objection from the class; the other rows give 4. The last
  // row shows that disableCEF changes the type alone: the silent engine download and the download
  // view still follow the toggle.
  for (const auto& c : std::vector<Case>{{false, false, 4}, {true, false, 2}, {true, true, 4}}) {
    SCOPED_TRACE(testing::Message() << c.toggle << c.disableCEF);
    plover_controls::setFeatureToggle("web", "clips_enable_cef_web_kernel", c.toggle ? "true" : "false");
    std::shared_ptr<VLClipsWebViewController> vc =
        c.disableCEF ? std::make_shared<NoCEFController>() : std::make_shared<VLClipsWebViewController>();
    vc->setDelegate(owner_);
    vc->startLoadWithUrl(std::string(kHome));
    auto web = webView();
    ASSERT_TRUE(web);
    const auto& conf = *web->configuration();
    EXPECT_EQ(conf.webViewType, c.type);
    EXPECT_EQ(conf.moduleType, 12);
    EXPECT_EQ(conf.processDisplayName, "Clips Owner");
    EXPECT_TRUE(conf.enableFullScreen && conf.enableFullScreenObserver && conf.enableContextMenu &&
                conf.showLoadingView && conf.showProblemReportButton && conf.allowDownloadsInNavigation &&
                conf.transparentBackground);
    EXPECT_EQ(conf.silentEngineDownload, c.toggle);
    EXPECT_EQ(web->downloadView().has_value(), c.toggle);
    if (c.toggle) {
      EXPECT_EQ(web->downloadView()->loadingTitle, localizedString("LN_Getting_Velt_Clips_1162801"));
    }
    EXPECT_EQ(web->parentView(), vc->webViewContainer());
    EXPECT_EQ(web->delegate().get(), static_cast<VLUnifyWebViewDelegate*>(vc.get()));
    // The web view is held here by its own pointer, so it can still be asked after the controller
    // is gone. This works only while vc is the controller's last owner; a strong reference kept by
    // the web view or the service would keep both alive.
    vc.reset();
    EXPECT_TRUE(web->isDestroyed()) << "the controller takes its web view along";
  }
}

TEST_F(ClipsWebViewTest, ViewBackgroundNameAndFailedCreation) {
  auto root = std::dynamic_pointer_cast<VLBaseView>(vc_->view());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->vlBackgroundColor()->token(), "ownerBackground");
  EXPECT_EQ(vc_->webViewContainer()->superview(), root);
  // Has no delegate, so its name and color fall back to defaults, and a page request is answered
  // with false because nobody can take it.
  VLClipsWebViewController orphan;
  EXPECT_EQ(orphan.processDisplayname(), "Clips Default Web View");
  EXPECT_EQ(orphan.backgroundColor().token(), "vlBackground");
  EXPECT_FALSE(orphan.processJSBridgeMsgWithFunction("f", std::nullopt, std::nullopt));

  // A failed creation must not leave the address marked as loading, or the second load of the same
  // address would be skipped and no web view would appear.
  VLUnifyWebViewService::shareInstance()->setCreateFailsForTesting(true);
  vc_->startLoadWithUrl(std::string(kHome));
  EXPECT_FALSE(vc_->unifyWebViewForTesting());
  // The switch sits on the shared service, so it has to be turned back before the retry.
  VLUnifyWebViewService::shareInstance()->setCreateFailsForTesting(false);
  vc_->startLoadWithUrl(std::string(kHome));
  ASSERT_TRUE(vc_->unifyWebViewForTesting()) << "the next load tries again";
  EXPECT_EQ(vc_->webViewID(), webView()->getGuid());
}

// The same address is skipped while it loads; once loaded it navigates again.
// An empty address makes no web view.
TEST_F(ClipsWebViewTest, LoadingAndTheCurrentAddress) {
  VLLogSink::shared().startCapture();
  vc_->startLoadWithUrl(std::nullopt);
  vc_->startLoadWithUrl(std::string());
  // Neither a missing nor an empty address may get as far as creating a web view.
  EXPECT_FALSE(webView());
  EXPECT_TRUE(VLLogSink::shared().contains("ABORT - url is Empty"));
  EXPECT_TRUE(vc_->isBlank());

  vc_->startLoadWithUrl(std::string(kHome));
  vc_->startLoadWithUrl(std::string(kHome));
  auto web = webView();
  EXPECT_EQ(web->navigations().size(), 1u);
  EXPECT_TRUE(VLLogSink::shared().contains("SKIP - already loading same url"));
  // Ends the loading state. Otherwise the third call would be skipped like the second, and the
  // count would stay at 1 instead of reaching 2.
  web->finishNavigationForTesting(kHome, 0, 200);
  vc_->startLoadWithUrl(std::string(kHome));
  EXPECT_EQ(web->navigations().size(), 2u);
  EXPECT_TRUE(VLLogSink::shared().contains("startLoadWithUrl " + VLLogger::rotatePIINSString(kHome)));

  // The same web view is sent to about:blank while the controller keeps the home address, so
  // isBlank stays false. It turns true after destroyUnifyWebView below, which also drops the web
  // view's id.
  vc_->resetURL();
  EXPECT_EQ(web->navigations().back().url, "about:blank");
  EXPECT_EQ(vc_->currentURLStr(), kHome) << "a blank page answers the home address";
  EXPECT_FALSE(vc_->isBlank());

  vc_->setFocus(true);
  EXPECT_EQ(web->focusCalls().size(), 1u);
  vc_->destroyUnifyWebView();
  EXPECT_TRUE(web->isDestroyed());
  EXPECT_FALSE(vc_->webViewID());
  EXPECT_TRUE(vc_->isBlank());

  // An address is logged through the logger's mask: its user, folders and query go.
  vc_->startLoadWithUrl(std::string("https://ann@clips.velt.example/team/x/app?token=s3cr3t"));
  EXPECT_TRUE(VLLogSink::shared().contains("startLoadWithUrl https://***@clips.velt.example/***/app?***"));
  EXPECT_FALSE(VLLogSink::shared().contains("team")) << "the folders are masked";
}

TEST_F(ClipsWebViewTest, NavigationsGoOn) {
  auto web = loaded();
  // Hosts other than the loaded one are let through, in the main frame and in others. The host
  // rule tested further down limits messages, not navigation.
  EXPECT_EQ(web->startNavigationForTesting("https://anywhere.example/"), true);
  EXPECT_EQ(web->startNavigationForTesting("https://frame.example/", false), true);
  // False lets the navigation go on, the reverse of the simulated call above, which returns true
  // when it went ahead. The last argument may be null.
  EXPECT_FALSE(vc_->onNavigateStart(*web, "https://x.example/", nullptr));
}

// The page's requests: the name, call id and parameters read, the owner's
// answer passed on; the log keeps the name and call id, never a parameter.
TEST_F(ClipsWebViewTest, RequestsReachTheOwner) {
  auto web = loaded();
  struct Case {
    std::string message;
    bool reaches;
    std::string function;
    std::optional<std::string> jsCallID;
    std::optional<nlohmann::json> params;
  };
  const nlohmann::json secret = {{"token", "s3cr3t"}};
  // functionName wins whenever it is present, even if empty; apiName is read only in its absence.
  // In the same way params is used if it is an object, and otherwise args is tried, as in the
  // fourth row, where params is a string. A call id that is a number, or params that is an array,
  // is dropped without refusing the request. A message with no name, an array at the top level or
  // text that is not JSON never reaches the owner.
  for (const auto& c : std::vector<Case>{
           {R"({"functionName":"open","apiName":"other","jsCallId":"7","params":{"token":"s3cr3t"}})", true, "open",
            "7", secret},
           {R"({"apiName":"share","args":{"token":"s3cr3t"}})", true, "share", std::nullopt, secret},
           {R"({"functionName":"","apiName":"x"})", true, "", std::nullopt, std::nullopt},
           {R"({"functionName":"f","params":"s3cr3t","args":{"token":"s3cr3t"}})", true, "f", std::nullopt, secret},
           {R"({"functionName":"f","jsCallId":3,"params":[1]})", true, "f", std::nullopt, std::nullopt},
           {R"({"jsCallId":"1","params":{"token":"s3cr3t"}})", false, "", {}, {}},
           {R"(["open"])", false, "", {}, {}},
           {"not json s3cr3t", false, "", {}, {}},
       }) {
    SCOPED_TRACE(c.message);
    // One recorder serves all rows, so the requests of the row before must go first.
    owner_->requests.clear();
    VLLogSink::shared().startCapture();
    EXPECT_EQ(web->deliverWebMessageForTesting(c.message), c.reaches);
    // Fatal on purpose: requests[0] below must not be read from an empty list.
    ASSERT_EQ(owner_->requests.size(), c.reaches ? 1u : 0u);
    if (c.reaches) {
      EXPECT_EQ(owner_->requests[0].function, c.function);
      EXPECT_EQ(owner_->requests[0].jsCallID, c.jsCallID);
      EXPECT_EQ(owner_->requests[0].params, c.params);
    }
    EXPECT_FALSE(VLLogSink::shared().contains("s3cr3t"));
  }
  VLLogSink::shared().startCapture();
  // From here the owner declines. The false answer leaves the message to the web view's own
  // handling, and the log shows the name and call id 9 but not the parameter.
  owner_->handleAll(false);
  EXPECT_EQ(web->deliverWebMessageForTesting(R"({"functionName":"native","jsCallId":"9","params":{"k":"s3cr3t"}})"),
            false);
  EXPECT_TRUE(VLLogSink::shared().contains("skip, not clips function, pass to unify web view. native jsCallId 9"));
  EXPECT_FALSE(VLLogSink::shared().contains("s3cr3t"));
}

// Requests count only from an https host the owner loaded or the setting lists.
TEST_F(ClipsWebViewTest, SenderRule) {
  auto web = loaded();
  // The text is 23 bytes long, which is the number in the refusal line expected below; change one
  // and the other must follow.
  const std::string request = R"({"functionName":"open"})";
  struct Case {
    std::string from;
    std::optional<std::vector<std::string>> setting;
    bool reaches;
  };
  // Hosts compare without regard to case, in the page's address and in the setting alike. The
  // loaded host is refused over http, so a matching host is not enough. An empty list adds no
  // host, and a listed host admits itself only, as the evil.example row with a filled list shows.
  for (const auto& c : std::vector<Case>{{"https://CLIPS.velt.example/other", std::nullopt, true},
                                         {"http://clips.velt.example/app", std::nullopt, false},
                                         {"https://evil.example/", std::nullopt, false},
                                         {"https://evil.example/", std::vector<std::string>{}, false},
                                         {"https://cdn.example/x", std::vector<std::string>{"CDN.example"}, true},
                                         {"https://evil.example/", std::vector<std::string>{"cdn.example"}, false},
                                         {"file:///tmp/page.html", std::vector<std::string>{""}, false}}) {
    SCOPED_TRACE(c.from);
    // User defaults outlast a single row, so a row without a setting removes the key instead of
    // counting on its absence.
    if (c.setting)
      NSUserDefaults::standardUserDefaults().setObject(*c.setting, VLClipsWebViewController::kAllowedHostsKey);
    else
      NSUserDefaults::standardUserDefaults().removeObjectForKey(VLClipsWebViewController::kAllowedHostsKey);
    owner_->requests.clear();
    VLLogSink::shared().startCapture();
    EXPECT_EQ(web->deliverWebMessageForTesting(request, c.from), c.reaches);
    EXPECT_EQ(owner_->requests.size(), c.reaches ? 1u : 0u);
    // A refused sender's message is logged by its length alone.
    EXPECT_EQ(VLLogSink::shared().contains("skip, sender not allowed, 23 bytes"), !c.reaches);
    if (!c.reaches) {
      EXPECT_FALSE(VLLogSink::shared().contains("open"));
    }
  }
}

TEST_F(ClipsWebViewTest, RepliesToThePage) {
  auto web = loaded();
  VLLogSink::shared().startCapture();
  // Four replies give two scripts. A missing call id is sent as an empty one, but a missing result
  // sends nothing. The last reply holds the byte 0xff, which is not valid UTF-8, so the JSON
  // library cannot write it out and no script is run.
  vc_->responseWithJsCallID(std::nullopt, nlohmann::json::object());
  vc_->responseWithJsCallID(std::string("4"), nlohmann::json{{"token", "s3cr3t"}});
  vc_->responseWithJsCallID(std::string("5"), std::nullopt);
  vc_->responseWithJsCallID(std::string("6"), nlohmann::json{{"bad", "\xff"}});
  EXPECT_EQ(
      web->scripts().items(),
      (std::vector<std::string>{R"(veltSdk.native2js({"jsCallId":"","result":{},"returnCode":0}))",
                                R"(veltSdk.native2js({"jsCallId":"4","result":{"token":"s3cr3t"},"returnCode":0}))"}));
  EXPECT_TRUE(VLLogSink::shared().contains("json parse failed, "));
  EXPECT_FALSE(VLLogSink::shared().contains("s3cr3t"));
  // Missing script text is ignored, so the count stays at 2.
  vc_->evaluateWithJavaScriptString(std::nullopt);
  EXPECT_EQ(web->scripts().size(), 2u);
}

TEST_F(ClipsWebViewTest, DownloadsOfferedOrRefused) {
  auto web = loaded();
  struct Case {
    std::optional<std::string> url;
    std::int64_t type;
  };
  // The type follows the extension of the path. Case does not matter, as a.EXE shows, and the
  // query is cut off first, so a.pkg?x=1 counts as pkg. A dmg file and a name without an extension
  // both give 2.
  for (const auto& c : std::vector<Case>{{"https://h/a.EXE", 1},
                                         {"https://h/a.pkg?x=1", 1},
                                         {"https://h/a.dmg", 2},
                                         {"https://h/notes", 2},
                                         {"", 1},
                                         {std::nullopt, 1}}) {
    SCOPED_TRACE(c.url.value_or("(none)"));
    // A row without an address passes no parameter at all, which the controller must accept and
    // answer with type 1.
    auto param = c.url ? std::optional<VLUnifyWebViewDownloadParam>({*c.url, ""}) : std::nullopt;
    EXPECT_EQ(web->offerDownloadForTesting(param)->downloadType, c.type);
  }
}

// A client that keeps no logs keeps items 8, 13 and 14 only.
TEST_F(ClipsWebViewTest, ContextMenuOfANoLogClient) {
  auto web = loaded();
  auto menuOf = [](std::vector<std::int64_t> ids) {
    auto menu = std::make_shared<VLUnifyWebViewContextMenu>();
    // The item list is optional and has to be created before it is filled. A menu that never got
    // one is the separate case called bare below.
    menu->items.emplace();
    for (auto id : ids) menu->items->push_back({id, ""});
    return menu;
  };
  auto idsOf = [](const std::shared_ptr<VLUnifyWebViewContextMenu>& menu) {
    std::vector<std::int64_t> ids;
    for (const auto& item : *menu->items) ids.push_back(item.menuId);
    return ids;
  };
  EXPECT_EQ(idsOf(*web->openContextMenuForTesting(menuOf({1, 8, 14}))), (std::vector<std::int64_t>{1, 8, 14}));
  VLLogger::setNoLogClientForTesting(true);
  // The same three items as above: 8 and 14 stay in their order, and item 1 is dropped.
  EXPECT_EQ(idsOf(*web->openContextMenuForTesting(menuOf({1, 8, 14}))), (std::vector<std::int64_t>{8, 14}));
  auto bare = std::make_shared<VLUnifyWebViewContextMenu>();
  // With no list to filter, the very same menu object comes back.
  EXPECT_EQ(*web->openContextMenuForTesting(bare), bare);
  VLLogSink::shared().startCapture();
  // The outer optional holds a value even here: the controller answers with a null menu instead of
  // giving no answer.
  EXPECT_EQ(*web->openContextMenuForTesting(nullptr), nullptr);
  EXPECT_TRUE(VLLogSink::shared().contains("no menu"));
}
}  // namespace
