/*
 * Tests the account tab of the settings window: the flags it derives from service answers, its
 * badge and coach mark, its reactions to login, logout and contact changes, and the life of its
 * registration and page. Facts go in through the service, host and version controls, and results
 * come back from counters, logs and small recording classes. The router links the parts: login and
 * contact events reach the tab through targets registered there, and the host finds the coach-mark
 * manager there. Several tests therefore check order as well as outcome, by taking a snapshot of
 * one party's state at the moment another is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "App/AccountHostControls.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLBuddyUpdateProtocol.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Osprey/CoachMarkControls.h"
#include "Plover/Controls.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Wren/VLCoachMarkDefines.h"

using app_controls::PTAppSource;

namespace {
using Facts = std::vector<std::pair<const char*, bool>>;

// Takes a ready-made list, so that a table row can carry its own facts. Each write replaces the
// earlier answer for that query.
void setFactList(const Facts& facts) {
  for (const auto& [query, on] : facts) ps_controls::setAnswer(query, on ? 1 : 0);
}

// Answers outlast a table row, so each row starts by putting them all back to NO. A query that a
// row sets but this list leaves out would leak into the rows after it.
void clearSmartRecognitionFacts() {
  for (const char* query :
       {"IsSmartRecognitionEnabled", "IsSmartRecognitionForVideoEnabled", "IsShowSmartRecognitionForVoiceEnabled",
        "IsSmartRecognitionImageRegistered", "IsSmartRecognitionVoiceRegistered", "IsSmartRecognitionImageIdeal",
        "IsAgreedSmartRecognitionVoiceDisclaimer", "IsVHSNTEnrollmentForVoiceEnabled",
        "IsOrchardSNTEnrollmentForVoiceEnabled", "IsVHSNTForVoiceEnabled", "IsOrchardSNTForVoiceEnabled",
        "IsVHSNTEnrollmentForVideoEnabled", "IsVHSNTForVideoEnabled"})
    ps_controls::setAnswer(query, 0);
}

// A bus transport that remembers what the page had done when a call left.
class WatchingTransport : public VLXProcTransport {
 public:
  // What send() reports to the bus: false plays a publish that fails, though the message is still
  // recorded.
  explicit WatchingTransport(bool accepts) : accepts_(accepts) {}
  bool send(const std::string&, const std::string& path, const nlohmann::json& payload) override {
    sent.push_back({path, payload});
    // Taken while the message is leaving. A count still at 0 here, and 1 when the event is over,
    // proves that the page was refreshed after the publish. The starting -1 means that nothing was
    // sent.
    pageRefreshesAtSend = osprey_controls::onboardingAvatarUpdates();
    return accepts_;
  }
  std::vector<std::pair<std::string, nlohmann::json>> sent;
  int pageRefreshesAtSend = -1;

 private:
  bool accepts_;
};

// Hears mySelfBuddyUpdate and what had left by then.
class BuddyUpdateWatcher : public NSObject, public VLBuddyUpdateProtocol {
 public:
  void mySelfBuddyUpdate() override {
    ++posts;
    // Each post overwrites the snapshot, so a test reads the state at the latest one. The starting
    // values 99 and -1 differ from the expected counts, so a post that never came cannot pass for
    // one that came early.
    if (transport) sentAtPost = transport->sent.size();
    pageRefreshesAtPost = osprey_controls::onboardingAvatarUpdates();
  }
  std::shared_ptr<WatchingTransport> transport;
  int posts = 0;
  std::size_t sentAtPost = 99;
  int pageRefreshesAtPost = -1;
};

// A contact service that notes whether the login target was in place at each call.
class OrderWatchingBuddies : public NSObject, public VLBuddyProtocol {
 public:
  // The completions are dropped: this service never reports a change, and just the order of the
  // calls matters.
  void addListenMySelfBuddyUpdateByTarget(const void*, Completion) override { note("add self"); }
  void addListenAllBuddyListUpdateByTarget(const void*, Completion) override { note("add list"); }
  void removeAllListenByTarget(const void*) override { note("remove"); }
  std::vector<std::string> calls;

 private:
  void note(const std::string& call) {
    // Asked at the moment of the call, so each entry shows on which side of the login registration
    // it fell.
    auto logins = VLRouterCenter::shared().targetCountForProtocol<VLLoginProtocol>();
    calls.push_back(call + (logins ? " with login target" : " without login target"));
  }
};
}  // namespace

TEST_F(AccountTest, FlagsBannersAndTheCoachMarkTip) {
  struct Case {
    const char* name;
    Facts facts;  // over smart recognition on with face and voice offered
    bool voiceBanner, videoBanner;
    const char* tip;
    bool coachMark;  // with the coach-mark service saying YES
  };
  const Facts bothBanners = {{"IsVHSNTEnrollmentForVoiceEnabled", true},
                             {"IsVHSNTForVoiceEnabled", true},
                             {"IsVHSNTEnrollmentForVideoEnabled", true},
                             {"IsVHSNTForVideoEnabled", true}};
  // Both lists come in by value, so bothBanners stays unchanged for the rows that use it later.
  auto with = [](Facts facts, Facts more) {
    facts.insert(facts.end(), more.begin(), more.end());
    return facts;
  };
  // The tip does not simply follow the banners: an SNT voice that is offered but off shows no
  // banner, yet has a tip and a coach mark. The banners and the tip also ignore the main switch;
  // with it off, both banners and their tip remain and only the coach mark is refused. Where the
  // tip is empty, there is no coach mark.
  const Case cases[] = {
      {"both banners", bothBanners, true, true, "LN_Use_Exist_Voice_Image_Desc_740471", true},
      {"an enrolled voice the product family's SNT lacks",
       {{"IsSmartRecognitionVoiceRegistered", true}, {"IsOrchardSNTEnrollmentForVoiceEnabled", true}},
       true,
       false,
       "LN_Use_Exit_Voice_Desc_740471",
       true},
      {"an enrolled voice every SNT has",
       with(bothBanners, {{"IsSmartRecognitionVoiceRegistered", true}, {"IsSmartRecognitionImageRegistered", true}}),
       false, false, "", false},
      {"no voice, an SNT voice offered but off",
       {{"IsVHSNTEnrollmentForVoiceEnabled", true}},
       false,
       false,
       "LN_Cretae_SR_Voice_Recording_740471",
       true},
      {"voice not offered: no voice banner", with(bothBanners, {{"IsShowSmartRecognitionForVoiceEnabled", false}}),
       false, true, "LN_Use_Exist_Image_Desc_740471", true},
      {"voice not offered, face enrolled",
       with(bothBanners,
            {{"IsShowSmartRecognitionForVoiceEnabled", false}, {"IsSmartRecognitionImageRegistered", true}}),
       false, false, "", false},
      {"the switch off", with(bothBanners, {{"IsSmartRecognitionEnabled", false}}), true, true,
       "LN_Use_Exist_Voice_Image_Desc_740471", false},
  };
  // The service says YES for the whole table, so each NO in the last column comes from the tab's
  // own conditions.
  osprey_controls::setCoachMarkAvailable(kCoachMark_SmartRecognitionToast, true);
  auto tab = VLSettingAccountTab::shared();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order counts: all answers to NO, then the base that turns the feature, face and voice
    // on, then the row's facts. A row may switch part of the base off again, as "voice not
    // offered" does with the voice answer.
    clearSmartRecognitionFacts();
    smartRecognitionOn();
    setFactList(c.facts);
    EXPECT_EQ(VLSettingAccountTab::showVoiceBanner(), c.voiceBanner);
    EXPECT_EQ(VLSettingAccountTab::showVideoBaner(), c.videoBanner);
    EXPECT_EQ(tab->coachMarkTip(), c.tip);
    EXPECT_EQ(tab->isCoachMarkAvailable(), c.coachMark);
  }
  osprey_controls::setCoachMarkAvailable(kCoachMark_SmartRecognitionToast, false);
  EXPECT_FALSE(tab->isCoachMarkAvailable());  // the service has the last word
}

TEST_F(AccountTest, WithoutTheServiceContextEveryFlagIsNo) {
  smartRecognitionOn();
  setFacts({{"IsSmartRecognitionVoiceRegistered", true},
            {"IsOrchardSNTEnrollmentForVoiceEnabled", true},
            {"IsAgreedSmartRecognitionVoiceDisclaimer", true}});
  // Confirms that the answers are in place, so that the NOs below come from the missing context
  // and not from facts that were never set.
  ASSERT_TRUE(VLSettingAccountTab::isSmartRecognitionEnable());
  ps_controls::setInterfaceAvailable("IPSContext", false);
  EXPECT_FALSE(VLSettingAccountTab::isSmartRecognitionEnable());
  EXPECT_FALSE(VLSettingAccountTab::isAudioSmartRecognitionEnable());
  EXPECT_FALSE(VLSettingAccountTab::isRegistedAudioSmartRecognition());
  EXPECT_FALSE(VLSettingAccountTab::isAgreedAudioRecognitionDisclaimer());
  EXPECT_FALSE(VLSettingAccountTab::showVoiceBanner());
  EXPECT_EQ(VLSettingAccountTab::shared()->coachMarkTip(), "");
  EXPECT_FALSE(VLSettingAccountTab::isAvaliableVersionForNewBadge());
}

TEST_F(AccountTest, AgreeingToTheVoiceDisclaimerIsKeptByTheService) {
  EXPECT_FALSE(VLSettingAccountTab::isAgreedAudioRecognitionDisclaimer());
  // Agreement is kept as its opposite: once the popup is no longer needed for kind 1, the tab
  // reports the disclaimer as agreed. The call goes to the service and not to the tab, so the
  // answer has to be read from there.
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->setNeedSmartRecognitionPopup(1, false);
  EXPECT_TRUE(VLSettingAccountTab::isAgreedAudioRecognitionDisclaimer());
}

// The answer follows the meeting state at each call, so one that starts between two calls turns
// YES into NO.
TEST_F(AccountTest, CanVoicePrintOutsideMeetingsOnly) {
  EXPECT_TRUE(VLSettingAccountTab::canVoicePrint());
  app_controls::setInMeeting(true);
  EXPECT_FALSE(VLSettingAccountTab::canVoicePrint());
}

TEST_F(AccountTest, TheSDKHostsKey19HidesTheRowWhateverTheWebService) {
  struct Case {
    const char* name;
    // Three states: YES, NO and not stored. NO and not stored give the same result, so the web
    // service decides in both; YES hides the row even with the web service at 1.
    std::optional<bool> key19;
    int webService;
    bool visible;
  };
  const Case cases[] = {
      {"key 19 YES", true, 1, false},
      {"key 19 NO", false, 1, true},
      {"no key 19", std::nullopt, 1, true},
      {"no key 19, no web service", std::nullopt, 0, false},
      {"key 19 NO, no web service", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The key has to be removed for the empty state. Otherwise the third row would run with the NO
    // stored by the second and show nothing about a missing key.
    if (c.key19)
      app_controls::sdkMemory()->setValue(19, *c.key19);
    else
      app_controls::sdkMemory()->removeKey(19);
    app_controls::ptAppFacts().canAccessWebService = c.webService;
    EXPECT_EQ(VLSettingAccountViewController::isVisible(), c.visible);
  }
}

TEST_F(AccountTest, TheBadgeWindowEndsWhereTheCoachMarksBegins) {
  smartRecognitionOn();
  // The window includes 6.6.0 and excludes 6.6.10, the version from which the coach mark is
  // registered. The parts have to be compared as numbers: as text "6.6.9" sorts after "6.6.10" and
  // would fall outside. An empty version gets no badge.
  const std::pair<const char*, bool> versions[] = {{"6.5.99", false}, {"6.6.0", true},  {"6.6.9", true},
                                                   {"6.6.10", false}, {"6.7.0", false}, {"", false}};
  for (const auto& [version, wanted] : versions) {
    SCOPED_TRACE(version);
    plover_controls::setClientVersion(version);
    EXPECT_EQ(VLSettingAccountTab::isAvaliableVersionForNewBadge(), wanted);
  }
  // Back inside the window, so the NO that follows comes from the two rows being off and not from
  // the version.
  plover_controls::setClientVersion("6.6.5");
  setFacts({{"IsSmartRecognitionForVideoEnabled", false}, {"IsShowSmartRecognitionForVoiceEnabled", false}});
  EXPECT_FALSE(VLSettingAccountTab::isAvaliableVersionForNewBadge());  // the switch alone is not enough
}

TEST_F(AccountTest, TheBadgeChangesOnceAndNeverOnAHiddenRow) {
  smartRecognitionOn();
  auto window = std::make_shared<CountingWindow>();
  auto tab = VLSettingAccountTab::shared();
  tab->registerTab();
  tab->setSettingWindow(window);
  ASSERT_TRUE(tab->info());

  // The row is hidden because the web service is not available, so neither its record nor the
  // window may change.
  tab->updateTrail(true);  // hidden: no web service
  EXPECT_EQ(tab->info()->trail(), 0);
  EXPECT_TRUE(window->reloads.empty());

  app_controls::ptAppFacts().canAccessWebService = 1;
  // The first call moves the trail from 0 to 1 and reloads the window; the second finds it at 1
  // and does nothing, which leaves a single entry.
  tab->updateTrail(true);
  tab->updateTrail(true);
  EXPECT_EQ(tab->info()->trail(), 1);
  EXPECT_EQ(window->reloads, std::vector<bool>{false});

  plover_controls::setClientVersion("6.6.10");
  tab->windowWillAppear();  // without a rebuild
  // The trail drops to 0 as the version leaves the window. The list of reloads keeps its one
  // earlier entry, so the record is changed without asking the window for another.
  EXPECT_EQ(tab->info()->trail(), 0);
  EXPECT_EQ(window->reloads, std::vector<bool>{false});
}

TEST_F(AccountTest, TheCoachMarkIsRegisteredOnlyWhileSmartRecognitionIsOn) {
  auto tab = VLSettingAccountTab::shared();
  // With the feature off this registration never reaches the service. Unregistering does,
  // unconditionally, which is why the call list below opens with "unregister".
  tab->registerCoachMark();
  tab->unregisterCoachMark();
  smartRecognitionOn();
  tab->registerCoachMark();
  tab->markCoachMarkShowing();
  tab->markCoachMarkShown();
  EXPECT_EQ(osprey_controls::registeredCoachMarks(),
            std::vector<std::string>{"register SmartRecognitionToast 101 6.6.10 6.7.0 1"});
  EXPECT_EQ(osprey_controls::coachMarkCalls(),
            (std::vector<std::string>{
                "unregister SmartRecognitionToast", "register SmartRecognitionToast 101 6.6.10 6.7.0 1",
                "showing SmartRecognitionToast", "shown SmartRecognitionToast", "shown SmartRecognitionToast"}));
  // The host asks through the router.
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLSmartRecognitionMgr>();
  // The interface is one base of the tab, and its address may differ from the tab's own. The cast
  // gives the address of that part, so the two pointers can be compared.
  ASSERT_EQ(mgr.get(), static_cast<IVLSmartRecognitionMgr*>(tab.get()));
  mgr->unregisterCoachMark();
  EXPECT_TRUE(osprey_controls::registeredCoachMarks().empty());
}

TEST_F(AccountTest, PictureEditingFollowsBothOptionsAtLoginAndReturnsAtLogout) {
  struct Case {
    int change, import;
    bool disabled;
  };
  // Editing stays enabled only when both options are 1; either one at 0 disables it.
  const Case cases[] = {{1, 1, false}, {1, 0, true}, {0, 1, true}, {0, 0, true}};
  auto tab = VLSettingAccountTab::shared();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.change) + std::to_string(c.import));
    app_controls::ptAppFacts().changePictureEnabled = c.change;
    app_controls::ptAppFacts().importPhotosEnabled = c.import;
    // Posted through the router and not called on the tab, so the test also covers the tab's
    // registration as a login target.
    VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) { t.didLogin(); });
    EXPECT_EQ(VLEditAvatarPanel::disbled(), c.disabled);
    EXPECT_TRUE(env.logContains("IsChangePictureEnabled: " + std::to_string(c.change) +
                                ", IsImportPhotosFromDeviceEnable: " + std::to_string(c.import)));
    // Logout enables editing again, so each row starts from the same state. A row that expects it
    // disabled thus cannot pass on what the row before left behind.
    tab->didLogout();
    EXPECT_FALSE(VLEditAvatarPanel::disbled());
  }
}

// What the account's steps do when a main-application source is missing:
// each step is skipped without a word.
TEST_F(AccountTest, EachMissingMainApplicationSourceSkipsItsStep) {
  struct Case {
    PTAppSource source;
    // False for the two sources without which no step works. Without either of the other two these
    // three steps still run, but the picture step at login is skipped in all four rows.
    bool apiSteps;  // the refresh, the profile page, the upgrade
  };
  const Case cases[] = {{PTAppSource::PTHelper, false},
                        {PTAppSource::AppApi, false},
                        {PTAppSource::AccountService, true},
                        {PTAppSource::AccountProfile, true}};
  auto tab = VLSettingAccountTab::shared();
  tab->createItem();
  auto page = tab->settingItem();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    // Each row gets a fresh host, so the recorded calls count from 0 and the sizes below are per
    // row. The source is removed after the install, which would otherwise bring it back.
    app_controls::resetSimulatedHost();
    app_controls::installSimulatedHost();
    // With this option at 0 a login that ran its picture step would disable editing, so editing
    // still enabled afterwards shows that the step was skipped.
    app_controls::ptAppFacts().changePictureEnabled = 0;
    app_controls::setPTAppSourcePresent(c.source, false);
    VLEditAvatarPanel::setDisbled(false);
    // Counted before the four steps and compared after them: an equal count means that none of
    // them logged anything.
    auto logLines = env.logCount("");

    tab->refreshNewDeviceList();
    tab->didLogin();
    page->onViewMyProfileButtonClicked();
    page->onUpdateAccount();

    EXPECT_FALSE(VLEditAvatarPanel::disbled());  // as it was
    EXPECT_EQ(app_controls::refreshDataItemsCalls().size(), c.apiSteps ? 1u : 0u);
    EXPECT_EQ(app_controls::navWebCalls().size(), c.apiSteps ? 1u : 0u);
    EXPECT_EQ(app_controls::upgradeCalls(), c.apiSteps ? 1 : 0);
    EXPECT_EQ(env.logCount(""), logLines);
  }
  // Resetting the host cleared the earlier rows' calls, so this is the one refresh made in the
  // last row.
  EXPECT_EQ(app_controls::refreshDataItemsCalls(),
            (std::vector<std::pair<std::string, std::string>>{{"", "UserDeviceList"}}));
}

TEST_F(AccountTest, OwnContactChangePostsPublishesThenRefreshesThePage) {
  auto transport = std::make_shared<WatchingTransport>(true);
  VLXProcEventBus::setTransport(transport);
  auto watcher = std::make_shared<BuddyUpdateWatcher>();
  watcher->transport = transport;
  VLRouterCenter::shared().registerTartget<VLBuddyUpdateProtocol>(watcher);
  auto tab = VLSettingAccountTab::shared();
  // Without a page the event is still posted and published, so after the second event the totals
  // are 2 posts and 2 messages but 1 page refresh.
  app_controls::fireMySelfBuddyUpdate();  // no page yet: the page step is skipped
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 0);
  tab->createItem();

  app_controls::fireMySelfBuddyUpdate();
  EXPECT_EQ(watcher->posts, 2);
  // At the second post just the first event's message had left. A count of 2 would mean that the
  // publish came before the post.
  EXPECT_EQ(watcher->sentAtPost, 1u);  // posted before this publish
  EXPECT_EQ(watcher->pageRefreshesAtPost, 0);
  ASSERT_EQ(transport->sent.size(), 2u);
  EXPECT_EQ(transport->sent[1].first, "meeting/join-meeting/myself-buddy-update");
  EXPECT_TRUE(transport->sent[1].second.is_null());
  EXPECT_EQ(transport->pageRefreshesAtSend, 0);  // published before the page refresh
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 1);
  EXPECT_FALSE(env.logContains("Failed to publish"));

  // The contact list only refreshes the page.
  app_controls::fireBuddyListUpdate();
  EXPECT_EQ(watcher->posts, 2);
  EXPECT_EQ(transport->sent.size(), 2u);
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 2);
}

TEST_F(AccountTest, AFailedPublishIsLoggedAndThePageStillRefreshes) {
  // The transport refuses the message. The post is still counted because it comes before the
  // publish, and the refresh after it must not depend on the publish having worked.
  auto transport = std::make_shared<WatchingTransport>(false);
  VLXProcEventBus::setTransport(transport);
  VLSettingAccountTab::shared()->createItem();
  app_controls::fireMySelfBuddyUpdate();
  EXPECT_EQ(app_controls::mySelfBuddyUpdatePosts(), 1);
  EXPECT_TRUE(env.logContains("Failed to publish meeting/join-meeting/myself-buddy-update"));
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 1);
}

TEST_F(AccountTest, AReleasedTabHearsNoContactChanges) {
  auto& router = VLRouterCenter::shared();
  {
    // A separate tab and not the shared one, so that its lifetime can end with this block.
    auto tab = std::make_shared<VLSettingAccountTab>();
    tab->init();
    EXPECT_EQ(app_controls::buddyListeners().mySelf, 1u);
    EXPECT_EQ(app_controls::buddyListeners().buddyList, 1u);
    // The router holds the tab as its manager singleton. Without this removal the tab would
    // outlive the block, and its listeners would still be counted below.
    router.removeSingletonForProtocol<IVLSmartRecognitionMgr>();
  }
  // cleanUp() was never called, so these zeros show that releasing the tab takes away its contact
  // listeners and login target by itself.
  EXPECT_EQ(app_controls::buddyListeners().mySelf, 0u);
  EXPECT_EQ(app_controls::buddyListeners().buddyList, 0u);
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 0u);
  app_controls::fireMySelfBuddyUpdate();
  EXPECT_EQ(app_controls::mySelfBuddyUpdatePosts(), 0);
}

TEST_F(AccountTest, InitAndCleanUpKeepTheirOrder) {
  auto buddies = std::make_shared<OrderWatchingBuddies>();
  auto& router = VLRouterCenter::shared();
  // The watcher has to be in the router before the tab is first asked for, because the tab starts
  // listening while it is being set up.
  router.registerSingletonForProtocol<VLBuddyProtocol>(buddies);
  auto tab = VLSettingAccountTab::shared();
  EXPECT_EQ(router.singletonForProtocol<IVLSmartRecognitionMgr>().get(),
            static_cast<IVLSmartRecognitionMgr*>(tab.get()));
  tab->registerTab();
  tab->createItem();
  auto page = tab->settingItem();

  tab->cleanUp();
  tab->cleanUp();  // harmless
  // Setup registers the login target before it listens for contacts, and cleanUp() undoes this in
  // reverse: contacts first, then the login target. The second cleanUp() asks for the removal
  // again, by then without a login target, hence the fourth entry.
  EXPECT_EQ(buddies->calls, (std::vector<std::string>{"add self with login target", "add list with login target",
                                                      "remove with login target", "remove without login target"}));
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 0u);
  EXPECT_EQ(router.singletonForProtocol<IVLSmartRecognitionMgr>(), nullptr);
  EXPECT_FALSE(tab->info());
  EXPECT_FALSE(tab->item());
  EXPECT_EQ(router.targetCountForProtocol<VLMeetingProtocol>(), 0u);  // the page was cleaned up
}

TEST_F(AccountTest, RegistersOnceAndKeepsItsFirstPage) {
  // Visibility goes into the record when it is made, so the web service has to be available before
  // registerTab().
  app_controls::ptAppFacts().canAccessWebService = 1;
  auto tab = VLSettingAccountTab::shared();
  tab->registerTab();
  auto record = tab->info();
  tab->registerTab();
  EXPECT_EQ(tab->info(), record);  // the second call made no new record
  // The centre hands out the tab under its base interface, so the tab is cast to the same type
  // before the two are compared.
  EXPECT_EQ(VLSettingTabRegisterCenter::shared()->tabWithTabID(VLSettingTabIDAccount),
            std::dynamic_pointer_cast<IVLSettingBaseTab>(tab));
  ASSERT_TRUE(tab->info());
  EXPECT_EQ(tab->info()->tabID(), VLSettingTabIDAccount);
  EXPECT_EQ(tab->info()->visible(), std::optional<bool>(true));

  tab->createItem();
  auto first = tab->item();
  tab->createItem();
  EXPECT_EQ(tab->item(), first);
  EXPECT_EQ(tab->settingItem()->settingTab(), tab);
  // A page registers itself for meeting events. The count of 1 shows that the second createItem()
  // did not build another page that would listen as well.
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLMeetingProtocol>(), 1u);
  // Releasing cleans the page up as well as dropping it: first still points to the page, yet its
  // meeting target is gone below.
  tab->releaseItem();
  tab->releaseItem();  // no page: nothing
  EXPECT_FALSE(tab->item());
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLMeetingProtocol>(), 0u);
}
