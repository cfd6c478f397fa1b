/*
 * Tests the audio tab of the settings window: its registration, the page controller it hands out,
 * the panel that controller hosts and what is released on close. Most tests drive the tab by hand
 * in the order registerTab, createItem, settingItem and then the appear callbacks, while the last
 * one goes through the VLSettingMgr window. Effects are read back from the records kept by
 * dunlin_controls and app_controls, so the looped cases clear those records before each pass.
 */
#include <memory>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "Curlew/SettingPanelNode.h"
#include "Foundation/NSNotificationCenter.h"
#include "Setting/Audio/VLSettingAudioTab.h"
#include "Setting/Audio/VLSettingAudioViewController.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VUIRootView.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "testing/Audio/AudioPageTestApi.h"

namespace {
using Calls = std::vector<std::string>;

class AudioTabTest : public AudioTest {
 protected:
  // Takes the tab out of the shared register center before the base fixture goes down, so that one
  // test's tab is not still registered when the next test runs.
  void TearDown() override {
    VLSettingTabRegisterCenter::shared()->unregisterTab(tab.get());
    AudioTest::TearDown();
  }
  // A page of the tab, its view loaded, as the window makes it.
  std::shared_ptr<VLSettingAudioViewController> page() {
    // Calling page() more than once per test is fine, because a repeated registerTab keeps the
    // first record.
    tab->registerTab();
    tab->createItem();
    auto p = tab->settingItem();
    // Asking for the view is what loads it. Straight after createItem isViewLoaded() is still
    // false, as the search test checks.
    p->view();
    return p;
  }
  static Calls modelCalls() { return CAudioPanelDataModel::GetInstance()->callsForTesting(); }

  std::shared_ptr<VLSettingAudioTab> tab = [] {
    auto t = std::make_shared<VLSettingAudioTab>();
    t->init();
    return t;
  }();
};
}  // namespace

TEST_F(AudioTabTest, RegistersItsRecordOnceAndListensForLogIn) {
  tab->registerTab();
  auto info = tab->info();
  tab->registerTab();
  ASSERT_TRUE(info);
  EXPECT_EQ(tab->info(), info);
  EXPECT_EQ(info->tabID(), VLSettingTabIDAudio);
  EXPECT_EQ(info->priority(), 300);
  EXPECT_EQ(info->DunlinTabType(), 2);
  EXPECT_TRUE(info->searchable());
  EXPECT_EQ(info->implementedBy(), 0);
  EXPECT_TRUE(VLSettingTabRegisterCenter::shared()->isRegistered(tab.get()));
  auto& router = VLRouterCenter::shared();
  // Still one target after two registerTab calls, so the log-in listener was not added twice.
  // cleanUp must bring the count back to zero.
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 1u);
  tab->cleanUp();
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 0u);
}

TEST_F(AudioTabTest, DeepLinkScrollsToTheMicrophoneModesOnlyForTheExactText) {
  struct Case {
    std::string deeplink;
    bool toGroup;
  };
  // Only the exact text takes the group path. Changed letter case, a trailing space and an empty
  // link all fall back to the scroll to the top.
  for (const Case& c : {Case{"audiomicrophonemodes", true}, Case{"AudioMicrophoneModes", false},
                        Case{"audiomicrophonemodes ", false}, Case{"", false}}) {
    SCOPED_TRACE(c.deeplink);
    dunlin_controls::clearRecords();
    auto p = page();
    p->setDeeplinkID(c.deeplink);
    p->viewWillAppear();
    p->viewDidAppear();
    // The group scroll waits for the main queue; the scroll to the top does not.
    EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
    EXPECT_EQ(dunlin_controls::scrolledToTop(), c.toGroup ? Calls{} : Calls{"audio.scrollView"});
    env.runUntilIdle();
    using Requests = std::vector<dunlin_controls::ScrollRequest>;
    Requests expected;
    // For the other links the expected list stays empty, which also proves that running the queue
    // brings no late group scroll.
    if (c.toGroup) expected.push_back({"audio.scrollView", "AudioMicrophoneModesGroup", false});
    EXPECT_EQ(dunlin_controls::scrollRequests(), expected);
    p->viewWillDisappear();
    // Drops this pass's page, so that the next page() call makes its own.
    tab->releaseItem();
  }
}

// Follows the panel's lifetime: absent once the view is loaded, built by viewWillAppear, left
// alone by a second setVUIViewLoaded(true), and gone after releaseItem.
TEST_F(AudioTabTest, PanelIsBuiltOnceAfterTheControllerAppearsAndRemovedWithThePage) {
  auto p = page();
  p->setVUIViewLoaded(false);  // nothing to remove
  EXPECT_FALSE(p->DunlinViewLoaded());

  p->viewWillAppear();
  auto host = p->DunlinView();
  ASSERT_TRUE(host);
  p->setVUIViewLoaded(true);
  EXPECT_EQ(p->DunlinView(), host);
  EXPECT_EQ(p->view()->subviews().size(), 1u);
  EXPECT_EQ(host->className(), "VLSettingAudioViewController");
  EXPECT_TRUE(host->wantsLayer());
  EXPECT_EQ(host->viewType(), 2);
  ASSERT_EQ(SettingPanelNode::livePanels().size(), 1u);
  EXPECT_EQ(SettingPanelNode::livePanels()[0]->control("personalizedVoiceIsolation")->eventId, 65u);

  p->viewWillDisappear();
  // The test's own strong reference has to go before the check, or expired() would stay false even
  // when the page had let go of the panel.
  std::weak_ptr<VUIRootView> gone = host;
  host.reset();
  tab->releaseItem();
  EXPECT_TRUE(gone.expired());
  // The test still holds the controller, so its view can be inspected after the tab has released
  // it.
  EXPECT_TRUE(p->view()->subviews().empty());
  EXPECT_TRUE(SettingPanelNode::livePanels().empty());
}

// Avoids page() on purpose, since that would load the view. The search alone must load the panel,
// without the controller counting as having appeared.
TEST_F(AudioTabTest, SearchBuildsThePanelOfAPageThatNeverShowed) {
  tab->registerTab();
  tab->createItem();
  auto p = tab->settingItem();
  EXPECT_FALSE(p->isViewLoaded());
  tab->userWillSearch(nullptr);
  EXPECT_TRUE(p->DunlinViewLoaded());
  EXPECT_FALSE(p->hasAppeared());
}

TEST_F(AudioTabTest, ClosingTheWindowReleasesThePageThenBothAudioFeatures) {
  struct Case {
    bool appeared;
    bool helperPresent;
    Calls features;
  };
  // The page is released in all three cases. Without the audio helper no feature call is recorded,
  // and with it 13 must come before 22, whether or not the page appeared.
  for (const Case& c : {Case{false, true, {"release 13", "release 22"}}, Case{true, true, {"release 13", "release 22"}},
                        Case{true, false, {}}}) {
    SCOPED_TRACE(std::to_string(c.appeared) + std::to_string(c.helperPresent));
    app_controls::clearAudioHostRecords();
    app_controls::setAudioHelperPresent(c.helperPresent);
    auto p = page();
    if (c.appeared) p->viewWillAppear();
    tab->windowWillClose(NSNotification{});
    EXPECT_EQ(tab->item(), nullptr);
    EXPECT_FALSE(p->DunlinViewLoaded());
    EXPECT_EQ(app_controls::audioFeatureCalls(), c.features);
  }
}

TEST_F(AudioTabTest, ActivationRunsTheModelsOneTimeSetUpOnlyOnce) {
  tab->windowWillActivate();
  tab->windowWillActivate();
  auto other = std::make_shared<VLSettingAudioTab>();
  other->windowWillActivate();
  // Three activations give four calls: InitOnce follows the first OnActive only. The second tab
  // object gets a plain OnActive, so the one-time guard cannot live in the tab.
  EXPECT_EQ(modelCalls(), (Calls{"OnActive", "InitOnce", "OnActive", "OnActive"}));
}

TEST_F(AudioTabTest, TheWindowShowsTheAudioPageAtItsDeepLinkAndReleasesItOnClose) {
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  velt_testing::SettingWindowTestApi window;
  ASSERT_TRUE(velt_testing::AudioPageTestApi::open(window, "audiomicrophonemodes"));
  env.runUntilIdle();
  // Holding the controller here keeps it alive past close(), so that its panel state can still be
  // read afterwards.
  auto shown = window.shownPage<VLSettingAudioViewController>();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->DunlinViewLoaded());
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"audio.scrollView", "AudioMicrophoneModesGroup", false}}));
  mgr->close();
  env.runUntilIdle();
  EXPECT_FALSE(shown->DunlinViewLoaded());
  EXPECT_EQ(app_controls::audioFeatureCalls(), (Calls{"release 13", "release 22"}));
}
