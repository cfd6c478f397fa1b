/*
 * Tests VLDeviceStatusHelper, which turns device codes from the host and callbacks from the
 * settings service into notifications, VLVideoEventProtocol calls and calls to the calling module.
 * A test triggers an input through app_controls, ps_controls or the relay itself, and heardByAll()
 * then returns what arrived. That result lists the listener's entries before the calling module's,
 * whatever their real order, and empties both records, so the next check starts from nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"

namespace {
using Calls = std::vector<std::string>;

// What the camera listeners heard: notifications and VLVideoEventProtocol.
class CameraListener : public NSObject, public VLVideoEventProtocol {
 public:
  void onCameraStatusChanged(long status) override {
    heard.push_back("onCameraStatusChanged " + std::to_string(status));
  }
  void onCameraSelectedChanged() override { heard.push_back("onCameraSelectedChanged"); }
  Calls heard;
};

class RelayTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(listener);
    auto& center = NSNotificationCenter::defaultCenter();
    for (const char* name : {"kNoti_Device_cam", "kNoti_Selected_Camera_Changed"})
      center.addObserver(this, name, nullptr, [this](const NSNotification& note) {
        // A note without userInfo is recorded as its bare name. Otherwise the JSON text is added
        // after a space, as in kNoti_Device_cam {"kParam_Device_Info_Ret":7}.
        listener->heard.push_back(note.name + (note.userInfo.is_null() ? "" : " " + note.userInfo.dump()));
      });
    relay->startup();
    // Both scenes get an app, so the silence after a scene 2 change comes from the scene filter
    // and not from a missing app.
    ASSERT_NE(VLPSMgr::appMgrForScene(1)->ensurePSApp(), nullptr);
    ASSERT_NE(VLPSMgr::appMgrForScene(2)->ensurePSApp(), nullptr);
    // Cleared last, so that calls recorded while the relay and the two apps started do not count
    // in the first check.
    app_controls::clearAudioHostRecords();
    ps_controls::clearEvents();
  }
  void TearDown() override {
    // The observers capture this, so they have to be removed before the fixture is destroyed.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    AudioTest::TearDown();
  }
  Calls heardByAll() {
    // Callbacks may still be waiting on the service thread. Reading the records before draining it
    // could miss them.
    ps_controls::drainServiceThread();
    Calls all = listener->heard;
    for (auto& c : app_controls::callingModuleCalls()) all.push_back(c);
    listener->heard.clear();
    app_controls::clearAudioHostRecords();
    return all;
  }

  std::shared_ptr<VLDeviceStatusHelper> relay = std::make_shared<VLDeviceStatusHelper>();
  std::shared_ptr<CameraListener> listener = std::make_shared<CameraListener>();
};
}  // namespace

TEST_F(RelayTest, EveryCommandIsLoggedAndOnlyItsOwnCodesAct) {
  struct Case {
    std::int32_t cmd;
    std::uint32_t param;
    Calls heard;
  };
  // Codes 2 and 14 reach the calling module, 3 and 15 reach the camera listeners as a notification
  // followed by a protocol call, and the other five are only logged.
  const Case cases[] = {
      {0, 1, {}},
      {1, 3, {}},
      {2, 1, {"onAudioDeviceUpdated"}},
      {3, 7, {"kNoti_Device_cam {\"kParam_Device_Info_Ret\":7}", "onCameraStatusChanged 7"}},
      {14, 0, {"onAudioDeviceUpdated"}},
      {15, 0, {"kNoti_Selected_Camera_Changed", "onCameraSelectedChanged"}},
      {16, 1, {}},
      {24, 0, {}},
      {-1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    app_controls::postDeviceStatus(c.cmd, c.param, 9);
    EXPECT_EQ(heardByAll(), c.heard);
    // The command number differs in each row, so a log line left by an earlier row cannot satisfy
    // this check.
    EXPECT_TRUE(env.logContains("-[VLDeviceStatusHelper onDeviceStatusChanged:param:handle:] deviceCmd:" +
                                std::to_string(c.cmd) + " param:" + std::to_string(c.param) + " handle:9"));
  }
  EXPECT_TRUE(env.logContains("[VQDeviceStatusHelper onAudioChanged]"));
  EXPECT_TRUE(env.logContains("[VQDeviceStatusHelper onCameraStatusChanged]"));
  // A camera status past the signed range travels as the host's signed value.
  app_controls::postDeviceStatus(3, 0xFFFFFFFFu, 0);
  // The same 32 bits are read in two ways: as a signed int 0xFFFFFFFF becomes -1 in the
  // notification, while the protocol's long carries 4294967295.
  EXPECT_EQ(heardByAll(),
            (Calls{"kNoti_Device_cam {\"kParam_Device_Info_Ret\":-1}", "onCameraStatusChanged 4294967295"}));
}

TEST_F(RelayTest, EchoCancellationFollowsTheHeadsetHostForTheWorkingPair) {
  // The recommendation is stored for this exact pair, so the working devices must be set before
  // code 14 makes the relay ask for it.
  ps_controls::setWorkingMicrophone("mic-array");
  ps_controls::setWorkingSpeaker("spk-headset");
  struct Case {
    std::optional<bool> recommendation;  // none: the host writes nothing
    bool applied;
  };
  // Having no recommendation ends with echo cancellation off, just like a recommendation of false.
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{std::nullopt, false}}) {
    osprey_controls::setRecommendedAec("mic-array", "spk-headset", c.recommendation);
    app_controls::postDeviceStatus(14, 0, 0);
    EXPECT_EQ(ps_controls::echoCancellation(), c.applied);
    EXPECT_TRUE(env.logContains(std::string("bEnableAEC: ") + (c.applied ? "1" : "0")));
  }
  EXPECT_EQ(osprey_controls::aecQueries().back(), (std::pair<std::string, std::string>{"mic-array", "spk-headset"}));
}

// The missing manager cuts out the echo-cancellation step before the headset host is asked or
// bEnableAEC is logged. Each of the three inputs still gives its one call to the calling module.
TEST_F(RelayTest, WithoutADeviceManagerTheCallingModuleIsStillTold) {
  ps_controls::setInterfaceAvailable("IPSAudioDeviceMgr", false);
  relay->psMicDeviceChanged();
  relay->psSpeakerDeviceChanged();
  app_controls::postDeviceStatus(14, 0, 0);
  EXPECT_EQ(heardByAll(), (Calls{"onAudioDeviceUpdated", "onAudioDeviceUpdated", "onAudioDeviceUpdated"}));
  EXPECT_FALSE(ps_controls::echoCancellation());
  EXPECT_FALSE(env.logContains("bEnableAEC"));
  EXPECT_TRUE(osprey_controls::aecQueries().empty());
}

TEST_F(RelayTest, OnlySceneOnesDefaultMicrophoneChangeReachesTheRelay) {
  // The last argument is the scene. The same change is made first in scene 2, where nothing may be
  // heard, and then in scene 1.
  ps_controls::changeDefaultAudioDevice(true, "mic-array", 2);
  EXPECT_EQ(heardByAll(), Calls{});
  ps_controls::changeDefaultAudioDevice(true, "mic-array", 1);
  EXPECT_EQ(heardByAll(), Calls{"onAudioDeviceUpdated"});
  EXPECT_EQ(ps_controls::echoCancellation(), false);
  // A speaker change in scene 1 is relayed as well, also with a single call.
  ps_controls::changeDefaultAudioDevice(false, "spk-headset", 1);
  EXPECT_EQ(heardByAll(), Calls{"onAudioDeviceUpdated"});
}

TEST_F(RelayTest, MicrophonesComingAndGoingTellTheCallingModuleWhateverTheFlag) {
  // The list changed, and a microphone was added.
  ps_controls::plugAudioDevice({"mic-usb", "USB Microphone", "", 0}, true);
  EXPECT_EQ(heardByAll(), (Calls{"onAudioDeviceUpdated", "onAudioDeviceUpdated"}));
  for (const char* id : {"mic-usb", "mic-built-in"}) {  // not the working one, then the working one
    SCOPED_TRACE(id);
    ASSERT_TRUE(ps_controls::unplugAudioDevice(id, true));
    auto heard = heardByAll();
    // Looks for the call without counting it, so the same check fits the removal of an idle
    // microphone and of the working one.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "onAudioDeviceUpdated"), heard.end());
  }
  // Called directly with false, the relay still tells the calling module, so the flag does not
  // gate the notice.
  relay->psMicDeviceRemovedForCurrentDevice(false);
  EXPECT_EQ(heardByAll(), Calls{"onAudioDeviceUpdated"});
}

TEST_F(RelayTest, CameraSelectionIsRelayedOnlyInTheMainProcess) {
  relay->psVideoDeviceChanged();
  EXPECT_EQ(heardByAll(), (Calls{"kNoti_Selected_Camera_Changed", "onCameraSelectedChanged"}));
  // The process changes its role after the relay has started, so the relay has to check the role
  // at each call and not once at startup.
  becomeMeetingProcess();
  relay->psVideoDeviceChanged();
  EXPECT_EQ(heardByAll(), Calls{});
}
