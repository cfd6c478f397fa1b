/*
 * Exercises the per-scene app managers against a simulated service that logs the calls it
 * receives. A manager is created without touching the service; the first accessor read, or an
 * explicit ensure call, finds the service root and runs set-up, which adds the sinks and hands
 * over the media-data utility and the device proxy. Until the root is found, reads answer null and
 * the next one tries again; after an uninstall they answer null for good. Tests often clear the
 * event log after set-up, so that what follows shows only the calls under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "Heron/Controls.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMediaDataUtil.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "ps/Controls.h"
#include "ps/IPSApp.h"
#include "ps/IPSMediaDataUtil.h"
#include "support/TaskEnvironment.h"

namespace {

// Every accessor of an app manager, by name.
std::vector<std::pair<std::string, void*>> accessors(VLPSAppMgr& appMgr) {
  // Building this list is not passive: every read tries to reach the service, and the first one
  // that succeeds runs set-up. The pointers have different types and are flattened to untyped
  // ones, which is enough for null checks.
  return {
      {"mediaAgent", appMgr.mediaAgent()},
      {"ipsContext", appMgr.ipsContext()},
      {"ipsWebAgentAPI", appMgr.ipsWebAgentAPI()},
      {"ipsSmartRecognitionAgent", appMgr.ipsSmartRecognitionAgent()},
      {"ipsMediaClient", appMgr.ipsMediaClient()},
      {"ipsAudioAgent", appMgr.ipsAudioAgent()},
      {"ipsVideoAgent", appMgr.ipsVideoAgent()},
      {"ipsShareAgent", appMgr.ipsShareAgent()},
      {"ipsRenderMgr", appMgr.ipsRenderMgr()},
      {"ipsCanvasMgr", appMgr.ipsCanvasMgr()},
      {"ipsAudioDeviceMgr", appMgr.ipsAudioDeviceMgr()},
      {"ipsVideoConfig", appMgr.ipsVideoConfig()},
      {"ipsVideoBkgndConfig", appMgr.ipsVideoBkgndConfig()},
      {"ipsVideoFilterConfig", appMgr.ipsVideoFilterConfig()},
      {"ipsVideoStudioEffectConfig", appMgr.ipsVideoStudioEffectConfig()},
      {"ipsVideo3dAvatarConfig", appMgr.ipsVideo3dAvatarConfig()},
      {"ipsVideoPhotorealisticAvatarConfig", appMgr.ipsVideoPhotorealisticAvatarConfig()},
  };
}

// Sinks added, in the order set-up adds them.
const std::vector<std::string> kSetupSinks = {
    "AddSink IPSApp",
    "AddSink IPSVideoConfig",
    "AddSink IPSVideoDeviceMgr",
    "AddSink IPSVideoFilterConfig",
    "AddSink IPSVideoStudioEffectConfig",
    "AddSink IPSVideoPhotorealisticAvatarConfig",
    "AddSink IPSVideoBkgndConfig",
    "AddSink IPSVideoWallpaperConfig",
    "AddSink IPSVideo3dAvatarConfig",
    "AddSink IPSAudioConfig",
    "AddSink IPSAudioDeviceMgr",
    "AddSink IPSShareCaptureMgr",
    "AddSink IPSShareAnnoMgr",
    "AddSink IPSContext",
    "AddSink IPSRenderMgr",
    "AddSink IPSWebAgentAPI",
};

// Cuts the event prefix off each name, so "AddSink IPSApp" is counted as "IPSApp". Deriving the
// names from the set-up list keeps the total in step with it.
std::size_t totalSinks() {
  std::size_t total = 0;
  for (auto& e : kSetupSinks) total += ps_controls::sinkCount(e.substr(std::string("AddSink ").size()));
  return total;
}

}  // namespace

using PSAppMgrTest = PSResetTest;

TEST_F(PSAppMgrTest, OneAppMgrPerSceneCreatedWithoutReachingTheService) {
  ps_controls::installSimulatedService();
  auto first = VLPSMgr::appMgrForScene(1);
  EXPECT_EQ(VLPSMgr::appMgrForScene(1), first);
  // The default shared manager is the one for scene 1 and the clips manager the one for scene 2,
  // so both ways of asking lead to the same object.
  EXPECT_EQ(VLPSAppMgr::defaultShared(), first);
  auto clips = VLPSAppMgr::clipsShared();
  EXPECT_NE(clips, first);
  EXPECT_EQ(clips->scene(), 2u);
  // Reading psApp only reports the root already held; unlike the accessors, it does not look for
  // the service.
  EXPECT_EQ(first->psApp(), nullptr);
  EXPECT_TRUE(ps_controls::events().empty());
  // Sub-managers are created on first read, one per scene, without set-up either.
  EXPECT_EQ(first->videoMgr(), VLPSVideoMgr::defaultShared());
  EXPECT_NE(VLPSVideoMgr::clipsShared(), first->videoMgr());
  EXPECT_EQ(first->videoMgr()->appMgr(), first);
  EXPECT_TRUE(ps_controls::events().empty());
}

TEST_F(PSAppMgrTest, MissingServiceAnswersNullEverywhereAndIsLookedUpAgainUntilFound) {
  auto appMgr = VLPSMgr::appMgrForScene(1);
  // Registry without a service object, then a registry without the module.
  heron_controls::setServiceAvailable(false);
  // Every read in this loop is a fresh, failed lookup, and none of them may leave a half-finished
  // set-up behind.
  for (auto& [name, pointer] : accessors(*appMgr)) EXPECT_EQ(pointer, nullptr) << name;
  heron_controls::setServiceAvailable(true);
  for (auto& [name, pointer] : accessors(*appMgr)) EXPECT_EQ(pointer, nullptr) << name;
  EXPECT_EQ(appMgr->psApp(), nullptr);
  // A failed lookup is not an uninit. The flag stays false, which is what lets a later read try
  // again.
  EXPECT_FALSE(appMgr->didUninitPSApp());

  ps_controls::installSimulatedService();
  // This is the read that finds the service and runs set-up; the accessors read after it use the
  // root already held.
  EXPECT_NE(appMgr->ipsContext(), nullptr);
  EXPECT_EQ(appMgr->psApp(), ps_controls::simulatedApp());
  for (auto& [name, pointer] : accessors(*appMgr)) EXPECT_NE(pointer, nullptr) << name;

  // Set up once: sinks in their fixed order, then the media-data utility, then the proxy.
  auto events = ps_controls::events();
  // The events were taken after all the accessors had been read, so an exact match also proves
  // that set-up ran once. The constant list is copied because the render type call has to be
  // inserted right behind its sink.
  auto expected = kSetupSinks;
  // The render manager gets its render type once the scene reaches the service.
  expected.insert(std::find(expected.begin(), expected.end(), "AddSink IPSRenderMgr") + 1,
                  "SetVideoWindowRenderType 5");
  expected.push_back("SetMediaDataUtil");
  expected.push_back("SetDeviceProxy");
  EXPECT_EQ(events, expected);
  EXPECT_EQ(ps_controls::mediaDataUtil(), static_cast<ps::IPSMediaDataUtil*>(appMgr->mediaDataUtil()));
  EXPECT_NE(ps_controls::mediaClientDeviceProxy(), nullptr);
}

TEST_F(PSAppMgrTest, MissingSubInterfaceNullsOnlyWhatHangsBelowIt) {
  ps_controls::installSimulatedService();
  // Taken away before the first read, so set-up itself meets the gap and has to carry on past it.
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  auto appMgr = VLPSMgr::appMgrForScene(1);
  EXPECT_NE(appMgr->ipsVideoAgent(), nullptr);
  EXPECT_EQ(appMgr->ipsVideoConfig(), nullptr);
  // The filter configuration is reached through the video configuration, so it is null as well,
  // while the video agent above the gap still answers.
  EXPECT_EQ(appMgr->ipsVideoFilterConfig(), nullptr);
  EXPECT_NE(appMgr->ipsAudioDeviceMgr(), nullptr);
  EXPECT_EQ(ps_controls::sinkCount("IPSVideoConfig"), 0u);
  // Its sink comes after the missing one in the set-up order, so its presence shows that set-up
  // did not stop at the gap.
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioConfig"), 1u);

  // Nothing but the root is kept: the interface is asked for again and now answers.
  ps_controls::setInterfaceAvailable("IPSVideoConfig", true);
  EXPECT_NE(appMgr->ipsVideoFilterConfig(), nullptr);
}

TEST_F(PSAppMgrTest, RegisterSinkUnregistersFirstSoNothingIsLeftTwice) {
  ps_controls::installSimulatedService();
  auto appMgr = VLPSMgr::appMgrForScene(1);
  // Set-up has already added every sink once, so each call below meets existing registrations. The
  // log is cleared to leave the set-up events out of the count.
  ASSERT_NE(appMgr->ensurePSApp(), nullptr);
  ps_controls::clearEvents();
  appMgr->registerSink();
  appMgr->registerSink();
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 1u);
  EXPECT_EQ(totalSinks(), kSetupSinks.size());
  auto removals = eventsStartingWith("RemoveSink");
  // Two calls with 16 sinks each make 32 removals, yet 16 sinks remain: each call removes every
  // sink before it is added again.
  EXPECT_EQ(removals.size(), 2 * kSetupSinks.size());
  EXPECT_EQ(removals.front(), "RemoveSink IPSApp");
}

TEST_F(PSAppMgrTest, RegisterSinkOnAnAppMgrNotSetUpDoesNothing) {
  ps_controls::installSimulatedService();
  auto appMgr = VLPSMgr::appMgrForScene(2);
  ps_controls::clearEvents();
  // The service is not set up from inside this call, so nothing is registered twice.
  appMgr->registerSink();
  EXPECT_EQ(appMgr->psApp(), nullptr);
  // Checked over all the sink names, so a partial registration would show up too.
  EXPECT_EQ(totalSinks(), 0u);
  EXPECT_TRUE(eventsStartingWith("AddSink").empty());
}

TEST_F(PSAppMgrTest, UninstallIsFinalForExistingAppMgrsOnly) {
  ps_controls::installSimulatedService();
  auto scene1 = VLPSMgr::appMgrForScene(1);
  auto clips = VLPSMgr::appMgrForScene(2);  // never set up
  // Puts scene 1 into the set-up state while scene 2 stays untouched, so the uninstall has to deal
  // with both kinds.
  ASSERT_NE(scene1->ipsContext(), nullptr);
  ASSERT_EQ(totalSinks(), kSetupSinks.size());

  VLPSMgr::uninstall();
  EXPECT_TRUE(env_.logContains("count:2"));
  EXPECT_EQ(totalSinks(), 0u);
  // The local shared pointers keep both managers alive, so the loop can use plain pointers.
  for (auto* appMgr : {scene1.get(), clips.get()}) {
    EXPECT_TRUE(appMgr->didUninitPSApp());
    EXPECT_EQ(appMgr->psApp(), nullptr);
    // These reads would normally start a lookup. The service is still available, so only the
    // uninit flag keeps the answers null.
    for (auto& [name, pointer] : accessors(*appMgr)) EXPECT_EQ(pointer, nullptr) << name;
  }
  // The maps keep them.
  EXPECT_EQ(VLPSMgr::appMgrForScene(1), scene1);

  // The flag belongs to each manager and not to the process: one created after the uninstall sets
  // itself up normally. The single sink counted below is its own.
  auto later = VLPSMgr::appMgrForScene(3);
  EXPECT_NE(later->ipsContext(), nullptr);
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 1u);
}

TEST_F(PSAppMgrTest, UninitTwiceLogsTwiceAndDetachesOnce) {
  ps_controls::installSimulatedService();
  auto appMgr = VLPSMgr::appMgrForScene(1);
  ASSERT_NE(appMgr->mediaAgent(), nullptr);
  ps_controls::clearEvents();
  appMgr->uninitPSApp();
  appMgr->uninitPSApp();
  // The values are logged as they were on entry: the first call finds a root to detach, the second
  // finds the flag set and no root. The second still logs but removes nothing.
  EXPECT_TRUE(env_.logContains("didUninit:0 hasApp:1"));
  EXPECT_TRUE(env_.logContains("didUninit:1 hasApp:0"));
  EXPECT_EQ(env_.logCount("didUninit:"), 2u);
  EXPECT_EQ(eventsStartingWith("RemoveSink IPSApp").size(), 1u);
  EXPECT_TRUE(eventsStartingWith("AddSink").empty());
}

TEST_F(PSAppMgrTest, RootRequestsNeedAHeldRootAndNeverSetUp) {
  ps_controls::installSimulatedService();
  auto appMgr = VLPSMgr::appMgrForScene(1);
  // Without a root these requests are dropped quietly, and the one with a result answers false.
  // None of them sets the service up, unlike an accessor read.
  appMgr->setNeedSmartRecognitionPopup(1, false);
  EXPECT_FALSE(appMgr->requestReuseSntImage());
  appMgr->requestReuseSntRecording();
  appMgr->requestReuseSmartRecording();
  EXPECT_TRUE(ps_controls::events().empty());
  EXPECT_EQ(appMgr->psApp(), nullptr);

  ASSERT_NE(appMgr->ensurePSApp(), nullptr);
  ps_controls::clearEvents();
  appMgr->setNeedSmartRecognitionPopup(1, false);
  EXPECT_TRUE(appMgr->requestReuseSntImage());
  // With the service answering 0 the result is false, but the request is still sent. That is why
  // it appears twice in the expected events.
  ps_controls::setReuseSntImageAnswer(0);
  EXPECT_FALSE(appMgr->requestReuseSntImage());
  appMgr->requestReuseSntRecording();
  appMgr->requestReuseSmartRecording();
  EXPECT_EQ(ps_controls::events(), (std::vector<std::string>{"SetNeedSmartRecognitionPopup 1 0", "RequestReuseSntImage",
                                                             "RequestReuseSntImage", "RequestReuseSntRecording",
                                                             "RequestReuseSmartRecording"}));
}

TEST_F(PSAppMgrTest, SceneContextsAndPSScenesOutsideOneToFourMeanSceneZero) {
  // 7 and -1 have no matching scene and fall back to scene 0, sharing one context instead of
  // getting their own.
  auto zero = VLPSMgr::sceneContextForPSScene(7);
  EXPECT_EQ(zero->scene(), 0u);
  EXPECT_EQ(VLPSMgr::sceneContextForPSScene(-1), zero);
  EXPECT_EQ(VLPSMgr::sceneContextForScene(0), zero);
  EXPECT_EQ(VLPSMgr::sceneContextForPSScene(2), VLPSMgr::sceneContextForScene(2));
  EXPECT_EQ(VLPSMgr::appMgrForScene(1)->sceneContext(), VLPSMgr::sceneContextForScene(1));

  // A context can be built directly for scene 5, but its service scene is 0, because only 1 to 4
  // have a counterpart there.
  VLPSSceneContext five(5);
  EXPECT_EQ(five.psScene(), 0);
  EXPECT_EQ(VLPSSceneContext(4).psScene(), 4);
}

TEST_F(PSAppMgrTest, EnumerationTakesNilBlocksAndStops) {
  for (VLPSScene scene : {1, 2, 3}) {
    VLPSMgr::appMgrForScene(scene);
    VLPSMgr::sceneContextForScene(scene);
  }
  // A null block must be accepted even though there are entries to visit, which is why the scenes
  // are created first.
  VLPSMgr::enumerateAppMgrsUsingBlock(nullptr);
  VLPSMgr::enumerateSceneContextsUsingBlock(nullptr);

  std::vector<VLPSScene> seen;
  VLPSMgr::enumerateAppMgrsUsingBlock(
      [&](const std::shared_ptr<VLPSAppMgr>& appMgr, bool*) { seen.push_back(appMgr->scene()); });
  EXPECT_EQ(seen, (std::vector<VLPSScene>{1, 2, 3}));
  int calls = 0;
  // The stop flag is set during the first of three visits, so a count of 1 shows that it is looked
  // at after each call.
  VLPSMgr::enumerateAppMgrsUsingBlock([&](const std::shared_ptr<VLPSAppMgr>&, bool* stop) {
    ++calls;
    *stop = true;
  });
  EXPECT_EQ(calls, 1);
  calls = 0;
  // Assigns the result of the comparison: false on the first visit and true on the second, so the
  // third context is not visited.
  VLPSMgr::enumerateSceneContextsUsingBlock(
      [&](const std::shared_ptr<VLPSSceneContext>&, bool* stop) { *stop = ++calls == 2; });
  EXPECT_EQ(calls, 2);
}

// Three threads use the context map at once: the service thread and the main thread create
// contexts while another enumerates them. The result must still be one context per scene, whoever
// asked first.
TEST_F(PSAppMgrTest, SceneContextsAreSafeFromTheServiceThread) {
  constexpr int kScenes = 64;
  std::vector<std::shared_ptr<VLPSSceneContext>> fromService(kScenes), fromMain(kScenes);
  // The block writes to local vectors by reference, so the service thread has to be drained before
  // they are read or go out of scope.
  ps_controls::postToServiceThread([&] {
    for (int i = 0; i < kScenes; ++i) fromService[i] = VLPSMgr::sceneContextForPSScene(i);
  });
  std::thread other(
      [&] { VLPSMgr::enumerateSceneContextsUsingBlock([](const std::shared_ptr<VLPSSceneContext>&, bool*) {}); });
  // Counts down while the service thread counts up, so either side can be the first to create a
  // given context.
  for (int i = kScenes - 1; i >= 0; --i) fromMain[i] = VLPSMgr::sceneContextForScene(i);
  ps_controls::drainServiceThread();
  other.join();
  for (int i = 0; i < kScenes; ++i) {
    // Service scenes 1 to 4 must give the very context the main thread got, so 3 matches entry 3.
    // Any other number, such as 5 or 63, must give the context of scene 0.
    auto expected = i >= 1 && i <= 4 ? fromMain[i] : fromMain[0];
    EXPECT_EQ(fromService[i], expected) << i;
  }
}
