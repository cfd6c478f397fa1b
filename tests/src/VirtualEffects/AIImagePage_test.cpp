// The AI image web page: the app id, the web view, loading and failures.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLVAppWebViewService.h"
#include "App/VappHostControls.h"
#include "Avocet/VLUnifyWebDataStoreHelper.h"
#include "VirtualEffects/View/VLAIImageWebViewController.h"
#include "support/VeltModuleTest.h"

namespace {
using Nav = SimulatedVAppWebView::Navigation;

class AIImagePageTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    app_controls::installVappHelper();
  }
  static app_controls::VappAppIdFacts& facts() { return app_controls::vappAppIdFacts(); }
  static VLVAppWebViewService& service() { return *VLVAppWebViewService::shareInstance(); }
  std::shared_ptr<VLAIImageWebViewController> load() {
    auto page = VLAIImageWebViewController::initWithAppId(std::nullopt);
    page->view()->setFrame({{0, 0}, {480, 300}});
    return page;
  }
  static SimulatedVAppWebView& webView(const VLAIImageWebViewController& page) {
    return static_cast<SimulatedVAppWebView&>(*page.vAppWebView());
  }
  static bool spinning(VLAIImageWebViewController& page) { return page.loadIndicator()->isAnimating(); }
  static bool failed(VLAIImageWebViewController& page) { return !page.errorView()->isHidden(); }
  static VLVappContext context() { return {"https://apps.example/ai", {{"X-App-Token", "secret-token"}}}; }
};
}  // namespace

// A known id: no wait, one web view, its configuration and settings, the
// context asked at once; the spinner runs until a navigation finishes.
TEST_F(AIImagePageTest, AnIdAtStartLoadsTheHomeAddressWithItsHeaders) {
  facts().vbAppId = "ai-app";
  auto page = load();
  EXPECT_FALSE(page->hasAppIdTimer());
  EXPECT_EQ(page->appType(), 0);
  ASSERT_EQ(service().createdCountForTesting(), 1);
  ASSERT_EQ(service().contextRequestsForTesting().size(), 1u);
  EXPECT_EQ(service().contextRequestsForTesting()[0].appId, "ai-app");
  auto& web = webView(*page);
  const auto& config = *web.configuration();
  EXPECT_EQ(config.processDisplayName, "AIImage");
  EXPECT_EQ(config.appId, "ai-app");
  EXPECT_EQ(config.appType, 0);
  EXPECT_FALSE(config.isLauncherApp || config.usedForAuthorize);
  EXPECT_EQ(config.appLocation, 2);
  EXPECT_EQ(config.websiteDataStore, VLUnifyWebDataStoreHelper::shareInstance()->dataStoreWith(config));
  EXPECT_EQ(web.userAgent(), "Mozilla/5.0 VeltWebKit/537.36 (KHTML, like Gecko) VeltApps/1.0");
  EXPECT_FALSE(web.drawsBackground());
  EXPECT_EQ(web.delegate(), page);
  EXPECT_TRUE(spinning(*page));

  // The platform lays its view out on a later turn: under the spinner and the error view.
  env.runUntilIdle();
  const auto& subviews = page->view()->subviews();
  ASSERT_EQ(subviews.size(), 3u);
  EXPECT_EQ(subviews[0], web.webView());
  EXPECT_EQ(subviews[1], page->loadIndicator());
  EXPECT_EQ(subviews[2], page->errorView());
  EXPECT_EQ(web.webView()->frame(), (NSRect{{0, 0}, {480, 300}}));

  ASSERT_TRUE(service().completeAppContextForTesting(context()));
  ASSERT_EQ(web.loads().size(), 1u);
  EXPECT_EQ(web.loads()[0].url, "https://apps.example/ai");
  EXPECT_EQ(web.loads()[0].headers, context().headerDict);
  EXPECT_TRUE(spinning(*page));
  web.playNavigationForTesting(Nav::Finish);
  EXPECT_FALSE(spinning(*page) || failed(*page) || web.isHidden());
  // A navigation inside the app spins over the shown page.
  web.playNavigationForTesting(Nav::Start);
  EXPECT_TRUE(spinning(*page));
  EXPECT_FALSE(web.isHidden());
  web.playNavigationForTesting(Nav::Finish);
  EXPECT_FALSE(spinning(*page));
  EXPECT_FALSE(env.logContains("secret-token"));
}

// The id at the 5th fire ends the wait and loads; one that never comes:
// 19 silent fires, the 20th fails; refresh starts the wait again.
TEST_F(AIImagePageTest, TheWaitForTheIdResolvesOrFailsAtTheTwentiethFire) {
  auto page = load();
  EXPECT_TRUE(env.logContains("AI image app id not available yet, waiting for the lookup"));
  EXPECT_TRUE(env.logContains("Start waiting for the AI image app id"));
  EXPECT_TRUE(spinning(*page));
  env.fastForwardBySeconds(4);
  facts().vbAppId = "ai-app";
  env.fastForwardBySeconds(1);
  EXPECT_TRUE(env.logContains("AI image app id resolved after 5 check(s)"));
  EXPECT_EQ(service().createdCountForTesting(), 1);
  EXPECT_EQ(service().contextRequestsForTesting().size(), 1u);
  env.fastForwardBySeconds(30);
  EXPECT_EQ(service().contextRequestsForTesting().size(), 1u) << "the wait ended";
  EXPECT_FALSE(failed(*page));

  facts().vbAppId.reset();
  auto never = load();
  env.fastForwardBySeconds(19);
  EXPECT_FALSE(failed(*never));
  EXPECT_FALSE(env.logContains("never became available"));
  env.fastForwardBySeconds(1);
  EXPECT_TRUE(env.logContains("AI image app id never became available, offering retry"));
  EXPECT_TRUE(failed(*never));
  EXPECT_EQ(never->errorView()->infoText(), "LN_Apps_WebView_Failed_Loading_282694");
  EXPECT_FALSE(spinning(*never));
  EXPECT_EQ(service().createdCountForTesting(), 1) << "no web view for the page without an id";

  never->errorView()->refreshButton()->performClick();
  EXPECT_TRUE(spinning(*never));
  EXPECT_FALSE(failed(*never));
  env.fastForwardBySeconds(19);
  EXPECT_FALSE(failed(*never));
  env.fastForwardBySeconds(1);
  EXPECT_TRUE(failed(*never));
}

// Every failure shows the error view and hides the web view; refresh reuses
// the web view and asks the context again; the web view shows only once a
// navigation finishes. Callbacks act only while the address is remote.
TEST_F(AIImagePageTest, FailuresOfferARetryThatReusesTheWebView) {
  facts().vbAppId = "ai-app";
  auto page = load();
  auto& web = webView(*page);
  service().completeAppContextForTesting(std::nullopt);
  EXPECT_TRUE(failed(*page));
  EXPECT_TRUE(web.isHidden());
  page->errorView()->refreshButton()->performClick();
  EXPECT_EQ(service().createdCountForTesting(), 1);
  EXPECT_EQ(service().contextRequestsForTesting().size(), 2u);
  EXPECT_FALSE(failed(*page));
  EXPECT_TRUE(spinning(*page));
  service().completeAppContextForTesting(context());
  EXPECT_TRUE(web.isHidden());
  web.playNavigationForTesting(Nav::Finish);
  EXPECT_FALSE(web.isHidden());

  for (auto failure : {Nav::Fail, Nav::Terminate}) {
    web.playNavigationForTesting(Nav::Start);
    web.playNavigationForTesting(failure);
    EXPECT_TRUE(failed(*page));
    EXPECT_TRUE(web.isHidden());
    web.playNavigationForTesting(Nav::Finish);
  }
  page->setIsRemoteUrl(false);
  web.playNavigationForTesting(Nav::Fail);
  EXPECT_FALSE(failed(*page));
}

// Where the id comes from: a stand-alone meeting asks the conference's apps
// interface (type 1), any other process the helper (type 0).
TEST_F(AIImagePageTest, TheIdComesFromTheProcesssOwnPlatformInterface) {
  struct Case {
    const char* what;
    bool standalone;
    std::optional<std::string> id;
    bool answers = true, apiPresent = true, nonUTF8 = false;
    std::string expected;
  } cases[] = {
      {"helper", false, "ai-app", true, true, false, "ai-app"},
      {"helper without the call", false, "ai-app", false, true, false, ""},
      {"conference interface", true, "conf-app", true, true, false, "conf-app"},
      {"conference protocol without the call", true, "conf-app", false, true, false, ""},
      {"no conference interface", true, "conf-app", true, false, false, ""},
      {"an empty id", true, "", true, true, false, ""},
      {"bytes that are not UTF-8", true, "x", true, true, true, ""},
  };
  app_controls::installVappConf();
  for (const auto& c : cases) {
    app_controls::ptAppFacts().runAsStandaloneMeeting = c.standalone;
    facts() = {};
    facts().vbAppId = c.id;
    facts().helperAnswersAppId = facts().confAnswersVappAPI = c.answers;
    facts().confVappAPIPresent = c.apiPresent;
    facts().nonUTF8 = c.nonUTF8;
    auto page = VLAIImageWebViewController::initWithAppId(std::nullopt);
    EXPECT_EQ(page->appId(), c.expected) << c.what;
    EXPECT_EQ(page->appType(), c.standalone ? 1 : 0) << c.what;
  }
  EXPECT_EQ(VLAIImageWebViewController::initWithAppId("given")->appId(), "given");
}

// Released while waiting, the page leaves no timer behind; the data store
// goes with the last web view of an equal configuration; without the
// web-view service nothing is made or asked and the spinner keeps going.
TEST_F(AIImagePageTest, CleanUpEndsTheWaitAndKeepsASharedDataStore) {
  auto waiting = load();
  waiting.reset();
  EXPECT_TRUE(env.logContains("<VLAIImageWebViewController,0x"));
  env.fastForwardBySeconds(25);
  EXPECT_FALSE(env.logContains("never became available"));

  facts().vbAppId = "ai-app";
  auto first = load();
  auto second = load();
  auto identity = first->config()->dataStoreIdentity();
  auto& stores = *VLUnifyWebDataStoreHelper::shareInstance();
  first.reset();
  EXPECT_TRUE(stores.removedDataStoresForTesting().empty());
  second.reset();
  EXPECT_EQ(stores.removedDataStoresForTesting(), (std::vector<std::string>{identity}));
  EXPECT_EQ(service().destroyedCountForTesting(), 2);

  app_controls::setVappWebViewServicePresent(false);
  auto alone = load();
  EXPECT_TRUE(spinning(*alone));
  EXPECT_FALSE(alone->vAppWebView());
  EXPECT_EQ(service().contextRequestsForTesting().size(), 2u);
}
