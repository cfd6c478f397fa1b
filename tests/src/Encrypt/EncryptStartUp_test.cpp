/*
 * Drives the encryption manager through its start: checking for the bundle, loading it,
 * registering a sink, starting the service, and releasing everything at log-out. The fixture's
 * bundle check decides when and with which folder the manager is answered, and the recorded
 * service calls show what the manager then did. The manager is a shared instance, so table tests
 * rebuild the fixture for each case, and a test that wants the instance destroyed must first give
 * up its own pointer. The last test follows a notification click into the Settings window.
 */
#include "App/SimulatedHost.h"
#include "Encrypt/VLEncryptServiceSink.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLUserNotification.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

using Mode = FakeBundleCheck::Mode;

// The three results can be read off the table: 2 means a start is under way, 3 that the service
// already runs, and 1 that no start was possible. RemoveSink comes before AddSink in the expected
// calls, so a sink is taken off before it is put on.
TEST_F(EncryptTest, StartResultsFollowTheBundleAndTheServiceState) {
  struct Case {
    const char* name;
    std::function<void(EncryptTest&, VLEncryptIdentifyMgr&)> given;
    std::int32_t result;
    std::vector<std::string> calls;  // to the service, in order
  };
  const std::vector<Case> cases = {
      {"loaded, idle: starts the service",
       [](auto&, auto&) {},
       2,
       {"RemoveSink", "AddSink", "InitUserPersistentAuthEx"}},
      {"loaded, service already initialised: provisioning check",
       [](auto&, auto&) { kb_controls::setServiceInitialized(true); },
       2,
       {"RemoveSink", "AddSink", "EnsureDeviceIsProvisioned"}},
      {"loaded, start under way",
       [](auto&, auto& m) {
         // The first start is only preparation. Its calls are cleared so that the list compared
         // below holds just what the second start sends, which here is nothing.
         m.configKBService(0);
         kb_controls::clearCalls();
       },
       2,
       {}},
      {"loaded, running",
       [](auto&, auto& m) {
         m.configKBService(0);
         m.setIsInitSuccess(true);
         kb_controls::clearCalls();
       },
       3,
       {}},
      {"loaded, no application API",
       [](auto&, auto&) { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AppApi, false); },
       1,
       {}},
      {"loaded, the start gives no service", [](auto&, auto&) { kb_controls::setStartFails(true); }, 1, {}},
      {"loaded, initialised but no service",
       [](auto&, auto&) {
         kb_controls::setServiceInitialized(true);
         kb_controls::setServiceAvailable(false);
       },
       1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once and will run TearDown once more at the end, so each
    // round tears down first and the pairs stay balanced.
    TearDown();
    SetUp();
    auto mgr = loadedManager();
    ASSERT_EQ(mgr->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleLoaded);
    c.given(*this, *mgr);
    EXPECT_EQ(mgr->configKBService(7, 1), c.result);
    EXPECT_EQ(methods(), c.calls);
    // The case with a start under way also returns 2 but sends no calls, so the empty list keeps
    // it out of this check.
    if (c.result == 2 && !c.calls.empty()) {
      EXPECT_TRUE(mgr->isIniting());
    }
  }
}

// The held mode keeps the manager's callback in bundles->held until the test runs it, which leaves
// time to ask for a second start while the check is still open. Two starts must lead to one check
// and, once the folder arrives, to one service start.
TEST_F(EncryptTest, StartBeforeTheBundleIsLoadedChecksOnceAndWaits) {
  bundles->mode = Mode::Held;
  auto mgr = VLEncryptIdentifyMgr::shared();
  EXPECT_EQ(mgr->configKBService(5, 1), 2);  // status 0: checks
  EXPECT_EQ(mgr->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleChecking);
  EXPECT_EQ(mgr->configKBService(5, 1), 2);  // status 1: the check goes on
  ASSERT_EQ(bundles->asked.size(), 1u);
  EXPECT_EQ(bundles->asked[0].type, 3u);
  EXPECT_EQ(bundles->asked[0].files, (std::vector<std::string>{"vPTKBCrypto.bundle"}));
  EXPECT_TRUE(mgr->shouldInitAfterDownload());

  bundles->held[0](bundles->folder);
  EXPECT_EQ(mgr->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleLoaded);
  EXPECT_EQ(kb_controls::loadedBundlePaths(), (std::vector<std::string>{bundles->folder}));
  // The start that was put off keeps its arguments: configKBService(5, 1) comes out as reason 5
  // and value2 1.
  ASSERT_EQ(kb_controls::callsOf("InitUserPersistentAuthEx").size(), 1u);
  EXPECT_EQ(kb_controls::callsOf("InitUserPersistentAuthEx")[0].args["reason"], 5);
  EXPECT_EQ(kb_controls::callsOf("InitUserPersistentAuthEx")[0].args["value2"], 1);
}

// After any of these failures the status must return to not loaded rather than stay at checking,
// and the service must not be started.
TEST_F(EncryptTest, BundleCheckFailuresLeaveTheBundleUnloaded) {
  struct Case {
    const char* name;
    std::function<void(EncryptTest&)> given;
    // Only the size is compared, so "folder" stands for one load attempt whatever its path. An
    // attempt that fails is recorded too, which is why the last two cases expect one.
    std::vector<std::string> loaded;
  };
  const std::vector<Case> cases = {
      {"no folder", [](EncryptTest& t) { t.bundles->folder.clear(); }, {}},
      {"no application API",
       [](EncryptTest&) { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AppApi, false); },
       {}},
      {"the load fails", [](EncryptTest&) { kb_controls::setLoadBundleFails(true); }, {"folder"}},
      {"the folder lacks the bundle",
       [](EncryptTest& t) { std::filesystem::remove_all(t.bundleFolder() / "vPTKBCrypto.bundle"); },
       {"folder"}},
  };
  for (const auto& c : cases) {
    // The answer may come later from the main queue or while the manager is still inside its own
    // call. Both orders must end in the same state, so a status set after the call returns must
    // not overwrite the result.
    for (auto mode : {Mode::MainQueue, Mode::BeforeReturning}) {
      SCOPED_TRACE(c.name);
      TearDown();
      SetUp();
      bundles->mode = mode;
      c.given(*this);
      auto mgr = VLEncryptIdentifyMgr::shared();
      mgr->loadBundleAndInitKBService(0, 0);
      env.runUntilIdle();
      EXPECT_EQ(mgr->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleNotLoaded);
      EXPECT_EQ(kb_controls::loadedBundlePaths().size(), c.loaded.size());
      EXPECT_EQ(kb_controls::startCount(), 0);
    }
  }
}

// A start that found no bundle stays pending until a download report arrives. Of the four reports
// only type 3, result 1, reason 0 triggers a second check. The others differ from it in one value
// each and leave the start pending.
TEST_F(EncryptTest, ADownloadOfTheComponentsPackageResumesAPendingStart) {
  struct Case {
    std::uint64_t type, result, reason;
    bool retries;
  };
  for (const auto& c : std::vector<Case>{{3, 1, 0, true}, {3, 1, 2, false}, {3, 0, 0, false}, {4, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.type << "," << c.result << "," << c.reason);
    TearDown();
    SetUp();
    bundles->folder.clear();  // the first check finds nothing
    auto mgr = VLEncryptIdentifyMgr::shared();
    mgr->configKBService(9, 1);
    env.runUntilIdle();
    ASSERT_TRUE(mgr->shouldInitAfterDownload());
    // The folder is put back before the report is posted, so a second check can succeed and the
    // outcome depends on the report alone.
    bundles->folder = bundleFolder().string();
    VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
        [&](VLOndemandStatusProtocol& t) { t.downloadFinishedWithType(c.type, c.result, c.reason, nullptr); });
    env.runUntilIdle();
    EXPECT_EQ(bundles->asked.size(), c.retries ? 2u : 1u);
    EXPECT_EQ(mgr->shouldInitAfterDownload(), !c.retries);
    auto starts = kb_controls::callsOf("InitUserPersistentAuthEx");
    ASSERT_EQ(starts.size(), c.retries ? 1u : 0u);
    // The resumed start carries the reason of the first request, 9, and not a value taken from the
    // download report.
    if (c.retries) {
      EXPECT_EQ(starts[0].args["reason"], 9);
    }
  }
}

// This path loads the same bundle but stops short of the ordinary start: the service gets no calls
// and the manager creates no sink.
TEST_F(EncryptTest, TheEscrowLoadLaunchesOnlyTheEscrowService) {
  auto mgr = VLEncryptIdentifyMgr::shared();
  mgr->onLoadingPTKBCrypto();
  env.runUntilIdle();
  EXPECT_EQ(mgr->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleLoaded);
  EXPECT_EQ(kb_controls::escrowLaunchCount(), 1);
  EXPECT_EQ(kb_controls::startCount(), 0);
  EXPECT_TRUE(kb_controls::calls().empty());
  EXPECT_EQ(mgr->serviceSink(), nullptr);
}

TEST_F(EncryptTest, VoicemailEncryptionSwitchesTheStart) {
  auto mgr = loadedManager();  // loaded with voicemail off: nothing started
  EXPECT_EQ(kb_controls::startCount(), 0);
  EXPECT_FALSE(mgr->isIniting());

  setVoicemail(false);
  mgr->onVoicemailEncryptionChanged();
  // Switching voicemail encryption off sends the account page one message. The size check at the
  // end shows that switching it on sends no further one.
  EXPECT_EQ(page->heard, (std::vector<std::string>{"hideEncryptEntranceButton"}));
  EXPECT_EQ(kb_controls::startCount(), 0);

  setVoicemail(true);
  mgr->onVoicemailEncryptionChanged();
  EXPECT_EQ(kb_controls::startCount(), 1);
  EXPECT_EQ(mgr->initReason(), VLEncryptIdentifyMgr::kReasonVoicemailChanged);
  EXPECT_EQ(page->heard.size(), 1u);
}

TEST_F(EncryptTest, SwitchesAndModuleNames) {
  auto mgr = VLEncryptIdentifyMgr::shared();
  EXPECT_FALSE(mgr->isEmailEncryptionEnable());
  EXPECT_EQ(mgr->getEncryptUpgradeLink(), "");
  EXPECT_TRUE(mgr->isVoicemailEncryptionEnable());
  EXPECT_EQ(mgr->getEncryptEnabledModuleStr(), "LN_Voicemail_386882");
  // The option's bit is set in the first word and is the only one cleared in the second. The
  // result is still false, so neither that bit in the first word nor the other bits in the second
  // count.
  app_controls::ptAppFacts().phoneAccountOptions = {kVoicemailOption, ~kVoicemailOption};  // another word, other bits
  EXPECT_FALSE(mgr->isVoicemailEncryptionEnable());
  EXPECT_EQ(mgr->getEncryptEnabledModuleStr(), "LN_Email_386882");
  setVoicemail(true);
  // The option is on again here, so the false below comes from the absent data service and not
  // from the flag.
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::PBXDataService, false);
  EXPECT_FALSE(mgr->isVoicemailEncryptionEnable());
}

TEST_F(EncryptTest, ASecondStartAfterAFailedOneRegistersTheSinkOnce) {
  auto mgr = loadedManager();
  // With the answers held, the first start stays open until the test ends it by hand through
  // onKBServiceFinishInit.
  kb_controls::setAnswers(kb_controls::Answers::Hold);
  EXPECT_EQ(mgr->configKBService(0), 2);
  auto* sink = mgr->serviceSink();
  ASSERT_NE(sink, nullptr);
  mgr->onKBServiceFinishInit(false, false);  // the start ended without success
  EXPECT_FALSE(mgr->isIniting());
  EXPECT_EQ(mgr->configKBService(0), 2);
  // The sink outlives the failed start and is used again. A new object each time would leave the
  // service holding a pointer to the old one or calling two sinks.
  EXPECT_EQ(mgr->serviceSink(), sink);
  EXPECT_EQ(kb_controls::sinkCount(sink), 1u);
  EXPECT_EQ(kb_controls::sinkCount(), 1u);
}

TEST_F(EncryptTest, ABundleCheckEndingAfterLogOutStartsNothing) {
  bundles->mode = Mode::Held;
  VLEncryptIdentifyMgr::shared()->configKBService(0);
  ASSERT_EQ(bundles->held.size(), 1u);
  // No local pointer to the manager is kept, so the release is not held up by the test. The
  // callback that runs next must cope with its manager being gone.
  VLEncryptIdentifyMgr::releaseInstance();
  bundles->held[0](bundles->folder);
  env.runUntilIdle();
  EXPECT_TRUE(kb_controls::loadedBundlePaths().empty());
  EXPECT_EQ(kb_controls::startCount(), 0);
  EXPECT_EQ(kb_controls::sinkCount(), 0u);
}

TEST_F(EncryptTest, ReleaseCleansUpAndTheNextManagerStartsAfresh) {
  VLEncryptIdentifyMgr::releaseInstance();  // none yet: harmless
  auto mgr = loadedManager();
  mgr->configKBService(0);
  mgr->setIsInitSuccess(true);
  ASSERT_EQ(kb_controls::sinkCount(), 1u);
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLOndemandStatusProtocol>(), 1u);
  // A weak pointer can watch the manager die without keeping it alive. The test's own strong
  // pointer has to go before the release, or expired() would stay false.
  std::weak_ptr<VLEncryptIdentifyMgr> old = mgr;
  mgr.reset();

  VLEncryptIdentifyMgr::releaseInstance();
  // A second release finds no instance and must do nothing.
  VLEncryptIdentifyMgr::releaseInstance();
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(kb_controls::sinkCount(), 0u);
  EXPECT_TRUE(env.logContains("~VLEncryptServiceSink"));
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLOndemandStatusProtocol>(), 0u);

  auto fresh = VLEncryptIdentifyMgr::shared();
  // The earlier manager had been set to a successful start. The new one must not inherit that, nor
  // the loaded status, and it must register for download reports exactly once.
  EXPECT_FALSE(fresh->isEncryptionEnable());
  EXPECT_EQ(fresh->bundleLoadStatus(), VLEncryptIdentifyMgr::kBundleNotLoaded);
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLOndemandStatusProtocol>(), 1u);
}

// With the service unreachable the manager cannot take its sink back. The service keeps a raw
// pointer, so the sink has to outlive the manager instead of being destroyed with it.
TEST_F(EncryptTest, CleanUpWithoutTheServiceKeepsTheSinkAlive) {
  auto mgr = loadedManager();
  mgr->configKBService(0);
  auto* sink = mgr->serviceSink();
  kb_controls::setServiceAvailable(false);
  mgr.reset();
  VLEncryptIdentifyMgr::releaseInstance();
  EXPECT_EQ(kb_controls::sinkCount(sink), 1u);  // still registered, and still valid memory
  EXPECT_FALSE(env.logContains("~VLEncryptServiceSink"));
  EXPECT_TRUE(env.logContains("the sink stays registered"));
  // A late callback through the pointer would touch freed memory if the release had destroyed the
  // sink.
  sink->OnKeyRotated(1);
}

TEST_F(EncryptTest, TheNotificationPlaysASoundByPolicyAndItsClickOpensMyAccount) {
  auto mgr = VLEncryptIdentifyMgr::shared();
  for (std::optional<int> policy : {std::optional<int>(), std::optional<int>(0), std::optional<int>(1)}) {
    PolicyStore::shared().clear();
    if (policy) PolicyStore::shared().setValue(348, *policy);
    // Emptying the delivered list lets the size check below count this round's notification alone.
    VLNotificationManager::sharedInstance()->resetForTesting();
    mgr->showNotification("title", "body");
    auto delivered = VLNotificationManager::sharedInstance()->deliveredForTesting();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].notification->title(), "title");
    EXPECT_EQ(delivered[0].notification->informativeText(), "body");
    // An empty optional compared with 1 is false, so an unset policy and a policy of 0 both expect
    // silence.
    EXPECT_EQ(delivered[0].notification->hasSound(), policy == 1);
  }
  app_controls::ptAppFacts().canAccessWebService = 1;  // My Account shows
  auto settings = VLSettingMgr::shared();
  settings->startUp();
  ASSERT_TRUE(VLNotificationManager::sharedInstance()->clickLastForTesting());
  env.runUntilIdle();
  ASSERT_TRUE(settings->isWindowLoadedAndVisible());
  EXPECT_EQ(settings->selectedItem()->tabID(), VLSettingTabIDAccount);
  // The shown My Account page took the registration over, so it was asked.
  auto shown = std::dynamic_pointer_cast<VLSettingAccountViewController>(settings->selectedItem());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(app_controls::imRouter()->singletonForProtocol<VLSettingAccountCtrlAPI>().get(),
            static_cast<VLSettingAccountCtrlAPI*>(shown.get()));
  // The fixture's page was replaced in the router when the real page was shown, so it must have
  // heard nothing of the click.
  EXPECT_TRUE(page->heard.empty());

  app_controls::setIMRouterInstalled(false);  // no page: the click only shows Settings
  // The click is still reported as handled with a null notification and no router to find a page
  // through.
  EXPECT_TRUE(mgr->vlDidActiveNotification(nullptr));
  EXPECT_TRUE(page->heard.empty());
  settings->close();
}

}  // namespace
