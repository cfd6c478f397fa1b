/*
 * Covers the context manager and the media client: per-scene marks, user-wide marks and flags, the
 * hosts allowed to unmute, the user's profile and the capability questions put to the service. One
 * fixture runs without a service to pin the fallback values; the other has one and checks the
 * requests it receives. Scene marks carry the scene number in their event, while user marks and
 * flags do not, which is how the tests tell shared state from scene state. The last test goes the
 * other way and calls the proxy that the service uses to question the application.
 */
#include "App/PTAppControls.h"
#include "Heron/Controls.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMediaClient.h"
#include "ps/IPSMediaClientDeviceProxy.h"

using ContextMgrTest = PSServiceTest;
using ContextMgrWithoutServiceTest = PSResetTest;

TEST_F(ContextMgrWithoutServiceTest, NoServiceAnswersZeroAndLeavesOutTextsAlone) {
  auto context = VLPSMgr::appMgrForScene(1)->contextMgr();
  auto media = VLPSMgr::appMgrForScene(1)->mediaClient();
  EXPECT_EQ(context->allowedUnmutePrivacyHostInfoCount(), 0);
  // Starting from "kept" separates an untouched text from one that was reset to nothing.
  std::optional<std::string> id = "kept", name = "kept";
  EXPECT_FALSE(context->getAllowedUnmutePrivacyHostInfoAtIndex(0, &id, &name));
  EXPECT_EQ(id, "kept");
  EXPECT_EQ(name, "kept");
  EXPECT_FALSE(context->isMicMuted());
  EXPECT_EQ(context->userName(), std::nullopt);
  EXPECT_EQ(media->supportResolutions(), 0u);
  EXPECT_FALSE(media->supportWallView());
  context->setMicMuted(true);
  media->notifyPinholeReady();
  // Covers the setter and the notification as well as the reads: without a service they are
  // dropped silently.
  EXPECT_TRUE(ps_controls::events().empty());
}

TEST_F(ContextMgrTest, MarksAreNumbersPerSceneAndTheUserMarkIsApart) {
  auto scene1 = VLPSMgr::appMgrForScene(1)->contextMgr();
  auto clips = VLPSMgr::appMgrForScene(2)->contextMgr();
  ps_controls::clearEvents();
  scene1->setMicMuted(false);
  scene1->setHighlightMouseClick(true);
  // The event gives the scene and then the mark, so unmuting clears mark 7 of scene 1 and the
  // highlight sets mark 6. Scene 2 keeps its own marks and still reads false.
  EXPECT_EQ(eventsStartingWith("ClearMark"), (std::vector<std::string>{"ClearMark 1 7"}));
  EXPECT_EQ(eventsStartingWith("SetMark"), (std::vector<std::string>{"SetMark 1 6"}));
  EXPECT_TRUE(scene1->isHighlightMouseClick());
  EXPECT_FALSE(clips->isHighlightMouseClick());

  // The clips user is a user mark: scene mark 0 does not answer it.
  scene1->setNotRemindRecordWithoutMic(true);
  EXPECT_FALSE(scene1->isClipsUnlimitedUser());
  // Set through scene 2 and read through scene 1: the event holds mark 0 with no scene.
  clips->setClipsUnlimitedUser(true);
  EXPECT_TRUE(scene1->isClipsUnlimitedUser());
  EXPECT_EQ(eventsStartingWith("SetUserMark"), (std::vector<std::string>{"SetUserMark 0"}));
  clips->setClipsUnlimitedUser(false);
  EXPECT_FALSE(scene1->isClipsUnlimitedUser());
}

TEST_F(ContextMgrTest, VoiceIsolationFirstUseIsBitThirtyThreeOfTheUserFlags) {
  auto context = VLPSMgr::appMgrForScene(1)->contextMgr();
  EXPECT_FALSE(context->isFirstTimeUsePersonalVoiceIsolation());
  context->setFirstTimeUsePersonalVoiceIsolation(true);
  EXPECT_TRUE(context->isFirstTimeUsePersonalVoiceIsolation());
  context->setNotFirstTimeUsePersonalVoiceIsolation();
  EXPECT_FALSE(context->isFirstTimeUsePersonalVoiceIsolation());
  // 8589934592 is 1 shifted left by 33. It does not fit in 32 bits, so the flag value has to stay
  // 64 bits wide all the way to the service.
  EXPECT_EQ(eventsStartingWith("SetUserFlag"), (std::vector<std::string>{"SetUserFlag 8589934592 1"}));
  EXPECT_EQ(eventsStartingWith("ClearUserFlag"), (std::vector<std::string>{"ClearUserFlag 8589934592"}));
}

TEST_F(ContextMgrTest, AllowedUnmuteHostsReadAndRemove) {
  ps_controls::setAllowedUnmuteHosts({{"host-1", "Ana"}, {"host-2", ""}});
  auto context = VLPSMgr::appMgrForScene(1)->contextMgr();
  EXPECT_EQ(context->allowedUnmutePrivacyHostInfoCount(), 2);
  std::optional<std::string> id, name = "kept";
  EXPECT_TRUE(context->getAllowedUnmutePrivacyHostInfoAtIndex(1, &id, &name));
  EXPECT_EQ(id, "host-2");
  // A host that exists with an empty name overwrites "kept" with nothing, whereas a failed lookup
  // leaves the text alone.
  EXPECT_EQ(name, std::nullopt);
  EXPECT_TRUE(context->getAllowedUnmutePrivacyHostInfoAtIndex(0, nullptr, &name));
  EXPECT_EQ(name, "Ana");
  // Tries the first index past the end, a negative one and a huge one. Where long has 64 bits,
  // cutting 1L << 40 down to 32 bits would give 0, a valid index, so the range check has to come
  // before any narrowing.
  for (long index : {2L, -1L, 1L << 40})
    EXPECT_FALSE(context->getAllowedUnmutePrivacyHostInfoAtIndex(index, &id, &name));

  ps_controls::clearEvents();
  // An empty or absent id is turned down before the service is asked, hence the empty event list.
  EXPECT_FALSE(context->removeAllowedUnmutePrivacyHostInfo(std::string()));
  EXPECT_FALSE(context->removeAllowedUnmutePrivacyHostInfo(std::nullopt));
  EXPECT_TRUE(ps_controls::events().empty());
  EXPECT_TRUE(context->removeAllowedUnmutePrivacyHostInfo(std::string("host-1")));
  // Removing the same host twice fails the second time, and the count drops from 2 to 1 just once.
  EXPECT_FALSE(context->removeAllowedUnmutePrivacyHostInfo(std::string("host-1")));
  EXPECT_EQ(context->allowedUnmutePrivacyHostInfoCount(), 1);
}

TEST_F(ContextMgrTest, UserComesFromTheContextAndTheMeetingHostFromTheMainApplication) {
  auto context = VLPSMgr::appMgrForScene(1)->contextMgr();
  // The order is name, account, user id. The empty account reads as nothing instead of an empty
  // text.
  ps_controls::setUserProfile(std::vector<std::string>{"Ana Lee", "", "u-1"});
  EXPECT_EQ(context->userName(), "Ana Lee");
  EXPECT_EQ(context->accountID(), std::nullopt);
  EXPECT_EQ(context->userID(), "u-1");

  EXPECT_EQ(context->activeMeetingHostID(), std::nullopt);  // no main application
  app_controls::installSimulatedPTApp();
  app_controls::ptAppFacts().activeMeetingHostID = "host-9";
  ps_controls::clearEvents();
  EXPECT_EQ(context->activeMeetingHostID(), "host-9");
  // The host id comes from the main application, so the service sees no request.
  EXPECT_TRUE(ps_controls::events().empty());
  app_controls::ptAppFacts().activeMeetingHostID = "";
  EXPECT_EQ(context->activeMeetingHostID(), std::nullopt);
}

TEST_F(ContextMgrTest, FeatureStatesAndCapabilitiesReadTheServiceAnswers) {
  auto context = VLPSMgr::appMgrForScene(1)->contextMgr();
  auto media = VLPSMgr::appMgrForScene(1)->mediaClient();
  ps_controls::setAnswer("Is3DAvatarEnabled", 2);                    // non-zero is on
  ps_controls::setAnswer("IsPersonalizedAudioIsolationEnabled", 2);  // only exactly 1 is on
  ps_controls::setAnswer("IsSupportWallView", 1);
  ps_controls::setAnswer("GetSupportResolutions", 0xA5);
  EXPECT_TRUE(context->is3DAvatarEnabled());
  EXPECT_FALSE(context->isPersonalizedAudioIsolationEnabled());
  EXPECT_TRUE(media->supportWallView());
  EXPECT_EQ(media->supportResolutions(), 0xA5u);

  // The recommended resolution converts: a single bit maps, 3 is no resolution.
  ps_controls::setAnswer("GetRecommendedRecordResolution", 3);
  // 3 has two bits set and so names no single resolution; it becomes 0. The supported set above is
  // a mask and passes through unchanged.
  EXPECT_EQ(media->getRecommendedRecordResolution(), 0u);
  ps_controls::clearEvents();
  media->supportSmartVirtualBackground();
  // The answer is ignored here; what counts is that exactly one request goes out, with argument 0.
  EXPECT_EQ(ps_controls::events(), (std::vector<std::string>{"IsSupportSmartVirtualBackground 0"}));
}

TEST_F(ContextMgrTest, ProxyTellsTheServiceComponentsAreInstalled) {
  // Fatal checks are used here and for the proxy because the code below depends on both being
  // there.
  ASSERT_NE(VLPSMgr::appMgrForScene(1)->ensurePSApp(), nullptr);
  auto* proxy = ps_controls::mediaClientDeviceProxy();
  ASSERT_NE(proxy, nullptr);
  // All start as false, so a lambda that did not run would fail the checks. It captures them by
  // reference, so it must have finished before they are read.
  bool pinhole = false, nebulon = false, third = false;
  ps_controls::runOnServiceThread([&] {
    pinhole = proxy->IsPinholeReady();
    nebulon = proxy->IsNebulonXReady();
    third = proxy->IsVirtualDeviceReady();
  });
  EXPECT_TRUE(pinhole);
  EXPECT_TRUE(nebulon);
  EXPECT_TRUE(third);
  // A second set-up hands the same proxy, so the one the service holds stays valid.
  VLPSMgr::appMgrForScene(1)->mediaClient()->setupProxy();
  EXPECT_EQ(ps_controls::mediaClientDeviceProxy(), proxy);
}
