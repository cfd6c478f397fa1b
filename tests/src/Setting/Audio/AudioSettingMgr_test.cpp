#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "Setting/Audio/VLAudioSettingMgr.h"
#include "Setting/Audio/VLAudioSettingProtocol.h"

namespace {
using Calls = std::vector<std::string>;
using Text = std::optional<std::string>;

class SwitcherTest : public AudioTest {
 protected:
  std::shared_ptr<VLAudioSettingProtocol> switcher() {
    return VLRouterCenter::shared().singletonForProtocol<VLAudioSettingProtocol>();
  }
  static Calls serviceCallsStarting(const std::string& prefix) {
    Calls out;
    for (auto& e : ps_controls::events())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};
}  // namespace

TEST_F(SwitcherTest, OnlyCodesOneThreeAndEightAskForAReload) {
  auto mgr = switcher();
  ASSERT_TRUE(mgr);
  for (std::uint32_t code = 0; code <= 10; ++code)
    for (std::uint32_t type : {0u, 1u, 7u})
      EXPECT_EQ(mgr->refreshDevice(code, type), code == 1 || code == 3 || code == 8) << code;
  EXPECT_FALSE(mgr->refreshDevice(0xFFFFFFFFu, 1));
}

TEST_F(SwitcherTest, ItsBirthAndEndAreLoggedWithItsAddress) {
  auto mgr = std::make_shared<VLAudioSettingMgr>();
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<void*>(mgr.get()));
  mgr.reset();
  EXPECT_TRUE(env.logContains(std::string("-[VLAudioSettingMgr init], ") + address));
  EXPECT_TRUE(env.logContains(std::string("-[VLAudioSettingMgr dealloc], ") + address));
}

TEST_F(SwitcherTest, TheMainProcessSetsSceneOnesDefaultWithoutTheName) {
  switcher()->changeMicDeviceId("mic-array", "Studio Array Microphone");
  switcher()->changeSpeakerDeviceId(std::nullopt, "Headset");
  EXPECT_EQ(serviceCallsStarting("SetDefault"), (Calls{"SetDefaultMicId 1 \"mic-array\"", "SetDefaultSpkId 1 \"\""}));
  EXPECT_TRUE(
      env.logContains("-[VLAudioSettingMgr changeMicDeviceId:deviceName:], deviceId:mic-array, deviceName:Studio Array "
                      "Microphone, result = 1"));
  EXPECT_TRUE(env.logContains(
      "-[VLAudioSettingMgr changeSpeakerDeviceId:deviceName:], deviceId:(null), deviceName:Headset, result = 1"));
  EXPECT_TRUE(egret_controls::calls().empty());
}

TEST_F(SwitcherTest, AMeetingProcessSelectsThroughTheMeetingWithIdAndName) {
  becomeMeetingProcess();
  struct Case {
    Text id, name;
    std::string call;
    int result;
  };
  for (const Case& c :
       {Case{"mic-array", "Studio Array Microphone", "SelectMic \"mic-array\" \"Studio Array Microphone\"", 1},
        Case{std::nullopt, "Built-in", "SelectMic \"\" \"Built-in\"", 1},
        Case{"mic-gone", std::nullopt, "SelectMic \"mic-gone\" \"\"", 0}}) {
    SCOPED_TRACE(c.call);
    egret_controls::clearCalls();
    switcher()->changeMicDeviceId(c.id, c.name);
    EXPECT_EQ(egret_controls::calls(), Calls{c.call});
    EXPECT_TRUE(env.logContains("result = " + std::to_string(c.result)));
  }
  EXPECT_EQ(egret_controls::selectedDevice("microphone"), "");
  switcher()->changeSpeakerDeviceId("spk-headset", "Headset");
  EXPECT_EQ(egret_controls::selectedDevice("speaker"), "spk-headset");
  EXPECT_TRUE(serviceCallsStarting("SetDefault").empty());
}

TEST_F(SwitcherTest, AMissingInterfaceEndsTheSwitchWithoutALogLine) {
  struct Case {
    bool meeting;
    const char* missing;
  };
  for (const Case& c : {Case{true, "VLConfSession"}, Case{true, "IBskAudioAPI"}, Case{false, "IPSAudioAgent"},
                        Case{false, "IPSAudioConfig"}}) {
    SCOPED_TRACE(c.missing);
    egret_controls::setConfUIPresent(c.meeting);
    egret_controls::setMeetingPresent(c.meeting);
    if (c.meeting)
      egret_controls::setInterfacePresent(c.missing, false);
    else
      ps_controls::setInterfaceAvailable(c.missing, true), ps_controls::setInterfaceAvailable(c.missing, false);
    egret_controls::clearCalls();
    ps_controls::clearEvents();
    switcher()->changeMicDeviceId("mic-array", "Studio Array Microphone");
    switcher()->changeSpeakerDeviceId("spk-headset", "Headset");
    EXPECT_TRUE(egret_controls::calls().empty());
    EXPECT_TRUE(serviceCallsStarting("SetDefault").empty());
    EXPECT_FALSE(env.logContains("deviceId:"));
    ps_controls::setInterfaceAvailable(c.missing, true);
  }
}
