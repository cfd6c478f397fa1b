/*
 * Checks the two kinds of web view that one shared service makes, and beside them a URL host
 * parser and a panel's alert slot. A web view test drives the handle the service returns, then
 * plays the page's side through the simulated view fetched with newestWebViewForTesting. A
 * recording delegate turns callbacks into strings, so both their content and their order are
 * compared. The service is shared by the whole process, and the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Avocet/VLUnifyWebViewService.h"
#include "Kestrel/VLWebViewEssentials.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLUnsharablePanel.h"
#include "support/TaskEnvironment.h"

namespace {

// Implements both delegate interfaces, so callbacks from the navigated and the placed kind land in
// one list in the order they came. What its methods answer is what the simulation hands back to
// the test.
class RecordingDelegate : public VLUnifyWebViewDelegate, public VLUnifyWebViewInstanceDelegate {
 public:
  bool onNavigateStart(VLUnifyWebViewProtocol&, const std::string& url,
                       VLUnifyWebViewDelegate::DecisionHandler handler) override {
    calls.push_back("start " + url);
    handler(url.rfind("https://", 0) == 0);
    return true;
  }
  void onNavigateFinish(VLUnifyWebViewProtocol& webView, const std::string& url, std::int32_t error,
                        std::int32_t http) override {
    // getUrl is read inside the callback, so the "at" part shows that the view had already moved
    // to the finished address, /q rather than the navigated /p, when the delegate was told.
    calls.push_back("finish " + url + " " + std::to_string(error) + " " + std::to_string(http) + " at " +
                    webView.getUrl());
  }
  bool onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) override {
    // The view's URL during the callback is the address the message was delivered with, which is
    // how a delegate learns the sender.
    calls.push_back("message " + message + " from " + webView.getUrl());
    return true;
  }
  VLUnifyWebViewPermissionRequestResult onPermissionRequested(VLUnifyWebViewProtocol&,
                                                              const VLUnifyWebViewPermissionRequestParam& p) override {
    calls.push_back("permission " + std::to_string(p.permissionType) + " " + p.origin);
    return {true, 1};
  }
  // Gates the script callback below: for a name other than "bridge" the simulation delivers
  // nothing and returns no value.
  bool unifyWebViewShouldReceiveScriptMessage(NSObject&, const std::string& name) override { return name == "bridge"; }
  void unifyWebViewDidReceiveScriptMessage(NSObject&, const std::string& name, const std::string& body) override {
    calls.push_back("script " + name + " " + body);
  }
  bool unifyWebViewRequestMediaCaptureAuthorization(NSObject&, std::int64_t type, const std::string& origin,
                                                    VLUnifyWebViewInstanceDelegate::DecisionHandler handler) override {
    calls.push_back("media " + std::to_string(type) + " " + origin);
    // The decision goes through the handler before the method returns, so the simulated request
    // can return this 1 directly.
    handler(1);
    return true;
  }
  void unifyWebViewWebContentProcessDidTerminateWithReason(NSObject&, int reason) override {
    calls.push_back("terminated " + std::to_string(reason));
  }
  std::vector<std::string> calls;
};

// The task environment is declared first, so it is built before the service and delegate pointers
// and destroyed after them.
class UnifyWebViewTest : public ::testing::Test {
 protected:
  // Views, counts and the creation-failure switch live in the shared service. The tests compare
  // exact counts, so what one test leaves there would spoil the next.
  void TearDown() override { VLUnifyWebViewService::shareInstance()->resetForTesting(); }
  TaskEnvironment env;
  std::shared_ptr<VLUnifyWebViewService> service = VLUnifyWebViewService::shareInstance();
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

// The navigated kind: it keeps what it is asked and plays the page to its delegate.
TEST_F(UnifyWebViewTest, NavigatedWebViewRecordsAndPlays) {
  auto config = std::make_shared<VLUnifyWebViewConfiguration>();
  auto webView = service->createUnifyWebView(config);
  ASSERT_TRUE(webView);
  // Take this right after creation, as a later web view would become the newest. It stays usable
  // after the view is destroyed, which the checks at the end depend on.
  auto sim = service->newestWebViewForTesting();
  webView->setDelegate(delegate);
  auto parent = std::make_shared<NSView>(NSRect{{0, 0}, {300, 200}});
  webView->setParentView(parent);
  EXPECT_EQ(webView->getContainerView()->superview(), parent);
  EXPECT_EQ(webView->getContainerView()->frame().size.width, 300);
  webView->addOrUpdateCookie("vak", "secret", "a.velt.us", "/", false, false);
  // Same name, domain and path as the call above, so it replaces that cookie: one cookie is left,
  // with the value "newer", while both calls stay recorded.
  webView->addOrUpdateCookie("vak", "newer", "a.velt.us", "/", true, false);
  webView->navigate({"https://a.velt.us/p", {}});
  // Loading begins with navigate and lasts until the simulation finishes the navigation below.
  EXPECT_TRUE(webView->isLoading());
  EXPECT_EQ(webView->getHomeUrl(), "https://a.velt.us/p");
  // A GUID in text form has 32 hex digits and 4 hyphens.
  EXPECT_EQ(webView->getGuid().size(), 36u);
  ASSERT_EQ(sim->cookies().size(), 1u);
  EXPECT_EQ(sim->cookies()[0].value, "newer");
  EXPECT_EQ(sim->cookieCalls().size(), 2u);
  // setDelegate was also called but is not part of this record. The parent and both cookies come
  // before the navigation they are meant for.
  EXPECT_EQ(sim->callOrder().items(),
            (std::vector<std::string>{"setParentView", "addOrUpdateCookie", "addOrUpdateCookie", "navigate"}));

  EXPECT_EQ(sim->startNavigationForTesting("http://b.example/"), false);
  // A failed load, error -3 with status 404, still ends the loading state and still reaches the
  // delegate.
  EXPECT_TRUE(sim->finishNavigationForTesting("https://a.velt.us/q", -3, 404));
  EXPECT_FALSE(webView->isLoading());
  EXPECT_EQ(sim->deliverWebMessageForTesting("{}", "https://c.example/x?y"), true);
  auto answer = sim->requestPermissionForTesting(2);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->permissionState, 1);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{
                                 "start http://b.example/", "finish https://a.velt.us/q -3 404 at https://a.velt.us/q",
                                 "message {} from https://c.example/x?y", "permission 2 https://c.example"}));
  EXPECT_EQ(sim->crashEngineForTesting(1), false);  // not answered by this delegate
  auto menu = std::make_shared<VLUnifyWebViewContextMenu>();
  EXPECT_EQ(sim->openContextMenuForTesting(menu), menu) << "by default the menu shows as it is";
  EXPECT_EQ(sim->offerDownloadForTesting(std::nullopt)->downloadType, 1) << "and no download is offered";

  // Destroying takes the container out of its parent and the view out of the service's list. The
  // test holds both parent and sim, so it can still ask them.
  service->destroyUnifyWebView(webView);
  EXPECT_TRUE(sim->isDestroyed());
  EXPECT_FALSE(parent->subviews().size());
  EXPECT_TRUE(service->webViewsForTesting().empty());
  EXPECT_EQ(service->destroyedCountForTesting(), 1);

  // This comes last because the recorded calls are read through this pointer. Delivery now returns
  // no value, unlike the true it gave above.
  delegate.reset();  // no delegate: nothing answers
  EXPECT_EQ(sim->deliverWebMessageForTesting("{}"), std::nullopt);
}

// The placed kind: the layout block places it at once; loads, scripts and
// the content process's end reach its own delegate; creation can fail.
TEST_F(UnifyWebViewTest, PlacedWebViewAndFailedCreation) {
  std::shared_ptr<NSView> placed;
  // This overload returns the placed kind. The block has run by the time the call returns, so
  // placed is set without running any task.
  auto instance = service->createUnifyWebView(std::make_shared<VLUnifyWebViewConfiguration>(),
                                              [&](const std::shared_ptr<NSView>& view) { placed = view; });
  ASSERT_TRUE(instance);
  auto sim = service->newestWebViewForTesting();
  EXPECT_EQ(placed, sim->getContainerView());
  instance->configDelegate(delegate);
  instance->loadFileURL("file:///pkg/index.html", "/pkg");
  instance->loadURLWithRequestHeaders("https://d.example/", {{"X-Token", "t"}});
  std::vector<std::string> results;
  // The callback waits until completeScriptsForTesting plays the result, and that call returns how
  // many scripts it completed. A failed one would be recorded as "ok failed".
  instance->runJavaScript("veltSdk.native2js({})",
                          [&](const std::string& r, bool failed) { results.push_back(r + (failed ? " failed" : "")); });
  EXPECT_EQ(sim->completeScriptsForTesting("ok", false), 1u);
  EXPECT_EQ(results, std::vector<std::string>{"ok"});
  ASSERT_EQ(sim->loads().size(), 2u);
  EXPECT_EQ(sim->loads()[0].folder, "/pkg");
  EXPECT_EQ(sim->loads()[1].headers.at("X-Token"), "t");
  // The delegate refuses the name "other", so there is no answer and no entry in its calls, while
  // "bridge" is accepted and gives both.
  EXPECT_EQ(sim->deliverScriptMessageForTesting("other", "{}"), std::nullopt);
  EXPECT_EQ(sim->deliverScriptMessageForTesting("bridge", R"({"a":1})"), true);
  EXPECT_EQ(sim->requestMediaAuthorizationForTesting(1), 1);
  EXPECT_TRUE(sim->terminateContentProcessForTesting(7));
  EXPECT_EQ(delegate->calls,
            (std::vector<std::string>{R"(script bridge {"a":1})", "media 1 https://d.example", "terminated 7"}));
  EXPECT_EQ(instance->webViewInstanceID(), 1);
  service->destroyWebView(instance);
  EXPECT_TRUE(sim->isDestroyed());

  // The switch covers both overloads. A failed creation returns null and must not run the layout
  // block, since there is no view to place.
  service->setCreateFailsForTesting(true);
  EXPECT_FALSE(service->createUnifyWebView(std::make_shared<VLUnifyWebViewConfiguration>()));
  bool ran = false;
  EXPECT_FALSE(service->createUnifyWebView(std::make_shared<VLUnifyWebViewConfiguration>(),
                                           [&](const std::shared_ptr<NSView>&) { ran = true; }));
  EXPECT_FALSE(ran);
  // Only the placed view made at the top counts; the two failed tries add nothing.
  EXPECT_EQ(service->createdCountForTesting(), 1);
}

TEST(WebViewEssentialsTest, ExtractHost) {
  struct Case {
    const char* url;
    const char* host;
  };
  for (const auto& c : std::vector<Case>{{"https://www.velt.us", "www.velt.us"},
                                         {"https://A.velt.us:8443/p?q=1#f", "A.velt.us"},
                                         {"https://user:pw@good.velt.us/x", "good.velt.us"},
                                         {"velt://x.y/z", "x.y"},
                                         {"not a url", ""},
                                         {"", ""},
                                         {"https://", ""}}) {
    // Adds the URL to a failure message, as the cases share one check.
    SCOPED_TRACE(c.url);
    EXPECT_EQ(VLWebViewEssentials::extractHost(c.url), c.host);
  }
}

// The window's alert-view-controller slot holds the controller while its
// view is shown; nil, or a view of its own, closes it.
TEST(AlertViewControllerSlotTest, HoldsTheControllerWhileItsViewShows) {
  TaskEnvironment env;
  auto window = VLUnsharablePanel::make({{0, 0}, {400, 300}}, 0);
  auto controller = std::make_shared<VLBaseViewController>();
  // Watches the controller's lifetime without extending it, so the checks below can tell who still
  // owns it.
  std::weak_ptr<VLBaseViewController> weak = controller;
  // One call fills the slot: the controller's view becomes the alert view, is placed in the alert
  // window's content view, and the controller is told that it appeared.
  window->setAlertViewController(controller);
  EXPECT_EQ(window->alertView(), controller->view());
  EXPECT_EQ(window->alertViewController(), controller);
  EXPECT_TRUE(controller->hasAppeared());
  EXPECT_EQ(window->alertViewWindow()->contentView()->subviews().front(), controller->view());
  auto slot = std::dynamic_pointer_cast<VLAlertWindowHost>(window->alertViewWindow());
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->hostWindow(), window);

  // Drops the test's own reference, which leaves the slot as the controller's owner.
  controller.reset();
  ASSERT_FALSE(weak.expired());  // the slot holds it
  // A plain view takes the slot over, so the controller is released at once and the controller
  // getter goes back to null.
  window->setAlertView(std::make_shared<NSView>());
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(window->alertViewController());

  // The test keeps this reference, so it can still ask the controller after the slot has let it
  // go.
  auto second = std::make_shared<VLBaseViewController>();
  window->setAlertViewController(second);
  window->setAlertViewController(nullptr);
  EXPECT_FALSE(window->alertView());
  EXPECT_FALSE(second->hasAppeared());
}

}  // namespace
