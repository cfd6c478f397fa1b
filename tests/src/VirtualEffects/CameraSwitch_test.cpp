/*
 * Calls changeCameraDeviceId and checks which of two simulated services it reaches: the meeting's
 * video interface or the settings service. The fixture loads a catalogue of two cameras and gets
 * the object under test from the router by its protocol. Whether the conference UI is present
 * picks the road, and each road's test checks that the other road recorded nothing. Refusals are
 * read from the log, since the calls return nothing the tests look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "VirtualEffects/View/VLVideoSettingMgr.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
constexpr const char* kSwitch = "-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]";

class CameraSwitchTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    device_catalogue::load({{"cameras", {{{"id", "c1"}, {"name", "Front"}}, {{"id", "c2"}, {"name", "Side"}}}}});
    ps_controls::installSimulatedService();
    ps_controls::useDeviceCatalogue();
    switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>();
    // A fatal failure in SetUp keeps the test body from running, so no test dereferences a null
    // switcher.
    ASSERT_TRUE(switcher);
  }
  // Both flags are needed: with the conference UI alone the call takes the meeting road but finds
  // no video API.
  void inAMeeting() {
    egret_controls::setConfUIPresent(true);
    egret_controls::setMeetingPresent(true);
  }
  std::vector<std::string> serviceSets() {
    std::vector<std::string> out;
    // Searching only at position 0 makes this a prefix test; the kept string still holds the
    // arguments for exact comparison.
    for (const auto& e : ps_controls::events())
      if (e.rfind("SetDefaultVideoDevice", 0) == 0) out.push_back(e);
    return out;
  }
  std::shared_ptr<VLVideoSettingProtocol> switcher;
};
}  // namespace

TEST_F(CameraSwitchTest, InAMeetingItSelectsOnTheVideoInterfaceUnlessRefused) {
  egret_controls::setConfUIPresent(true);
  switcher->changeCameraDeviceId("c2", "Side");
  EXPECT_TRUE(env.logContains("BSK video API is unavailable"));
  egret_controls::setMeetingPresent(true);
  switcher->changeCameraDeviceId("c2", std::nullopt);
  EXPECT_TRUE(env.logContains(std::string(kSwitch) + ", deviceId = c2, deviceName = (null)"));
  EXPECT_TRUE(env.logContains("Camera device name is unavailable"));
  switcher->changeCameraDeviceId("c2", "");
  // A missing name and an empty one are refused alike, so the second refusal brings the count to
  // 2.
  EXPECT_EQ(env.logCount("Camera device name is unavailable"), 2u);
  egret_controls::clearCalls();
  switcher->changeCameraDeviceId("c2", "Side");
  EXPECT_EQ(egret_controls::selectedDevice("camera"), "c2");
  auto calls = egret_controls::calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectCamera \"c2\" 1 \"Side\" \"\" 1 1"), calls.end());
  egret_controls::clearCalls();
  switcher->changeCameraDeviceId("c2", "Side");
  EXPECT_TRUE(env.logContains("Camera device is already selected"));
  // The repeated switch stops after reading the current camera; a SelectCamera entry here would
  // mean it was selected again.
  EXPECT_EQ(egret_controls::calls(), std::vector<std::string>{"GetCurrentCameraId"});
  EXPECT_TRUE(serviceSets().empty());  // the meeting's road only
}

TEST_F(CameraSwitchTest, InTheMainProcessItSetsTheServiceDefaultFromTheServiceRecord) {
  switcher->changeCameraDeviceId("nope", "Nope");
  EXPECT_TRUE(env.logContains("Camera device is invalid"));
  EXPECT_TRUE(serviceSets().empty());
  switcher->changeCameraDeviceId("c2", "ignored");
  // The name sent is "Side", the catalogue's name for c2, although the caller passed "ignored": on
  // this road only the id picks the record.
  EXPECT_EQ(serviceSets(), std::vector<std::string>{"SetDefaultVideoDevice 1 \"c2\" \"Side\" \"\""});
  switcher->changeCameraDeviceId("c2", "Side");
  EXPECT_TRUE(env.logContains("Camera device is already selected"));
  EXPECT_EQ(serviceSets().size(), 1u);
  ps_controls::setInterfaceAvailable("IPSVideoDeviceMgr", false);
  switcher->changeCameraDeviceId("c1", "Front");
  EXPECT_TRUE(env.logContains("Video config or device manager is unavailable"));
  EXPECT_TRUE(egret_controls::calls().empty());  // the service's road only
}

TEST_F(CameraSwitchTest, AServiceThatRefusesTheDefaultIsLogged) {
  ps_controls::setAnswer("SetDefaultVideoDevice", 0);
  switcher->changeCameraDeviceId("c2", "Side");
  // The refused attempt is still recorded as an event, but it doesn't make c2 the default.
  EXPECT_EQ(serviceSets().size(), 1u);
  EXPECT_TRUE(env.logContains("SetDefaultDevice failed"));
  ps_controls::setAnswer("SetDefaultVideoDevice", 1);
  switcher->changeCameraDeviceId("c2", "Side");  // still not the default: set again
  EXPECT_EQ(serviceSets().size(), 2u);
  EXPECT_EQ(env.logCount("SetDefaultDevice failed"), 1u);
}

TEST_F(CameraSwitchTest, AnEmptyIdLeavesOnlyTheEntryLineOnEitherRoad) {
  for (bool meeting : {false, true}) {
    SCOPED_TRACE(meeting ? "meeting" : "main");
    if (meeting) inAMeeting();
    // Log counts run on across both passes, so the second is measured from its own start.
    auto before = env.logCount(kSwitch);
    switcher->changeCameraDeviceId("", "Side");
    switcher->changeCameraDeviceId(std::nullopt, "Side");
    EXPECT_EQ(env.logCount(kSwitch), before + 2);
    EXPECT_TRUE(env.logContains(std::string(kSwitch) + ", deviceId = (null), deviceName = Side"));
    EXPECT_TRUE(egret_controls::calls().empty());
    EXPECT_TRUE(serviceSets().empty());
  }
}

TEST_F(CameraSwitchTest, ReleasedItSaysSo) {
  // The temporary holds the only reference, so reset destroys the object at once and the line is
  // already logged.
  std::make_shared<VLVideoSettingMgr>().reset();
  EXPECT_TRUE(env.logContains("-[VLVideoSettingMgr dealloc], 0x"));
}
