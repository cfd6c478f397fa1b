/*
 * Checks the simulated meeting's audio and video interfaces over a small device catalogue. Without
 * a meeting the helpers give null, and a single interface can be missing while the others stay.
 * Selections change what later lists and queries report, and the end of a sound comes back through
 * the router as a device event. Interface calls are also logged by name, in order.
 */
#include <string>
#include <vector>

#include "App/HostEventProtocols.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
class DeviceEvents : public NSObject, public IVLDeviceProtocol {
 public:
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override {
    // Written as command, parameter and handle, so "0 1 7" would be command 0 with parameter 1 for
    // sound 7.
    heard.push_back(std::to_string(cmd) + " " + std::to_string(param) + " " + std::to_string(handle));
  }
  std::vector<std::string> heard;
};

class MeetingTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the catalogue is loaded and the listener registered.
    VeltModuleTest::SetUp();
    device_catalogue::load({{"cameras", {{{"id", "cam"}, {"name", "Cam"}}, {{"id", ""}, {"name", "No id"}}}},
                            {"microphones", {{{"id", "m1"}, {"name", "One"}}, {{"id", "m2"}, {"name", "Two"}}}}});
    VLRouterCenter::shared().registerTartget<IVLDeviceProtocol>(events);
  }
  std::shared_ptr<DeviceEvents> events = std::make_shared<DeviceEvents>();
};

// Makes a list comparable as text: a selected device gets a "*", and a null entry becomes "null"
// instead of being dereferenced.
std::vector<std::string> listed(const std::vector<BskDeviceInfo*>& list) {
  std::vector<std::string> out;
  for (auto* d : list) out.push_back(d ? d->deviceID.str() + (d->selected ? "*" : "") : "null");
  return out;
}
}  // namespace

TEST_F(MeetingTest, NothingIsHandedOutWithoutAMeeting) {
  EXPECT_EQ(VLConfHelper::getAudioApi(), nullptr);
  EXPECT_EQ(VLConfHelper::getVideoApi(), nullptr);
  EXPECT_EQ(VLConfHelper::getConfApi(), nullptr);
  EXPECT_EQ(VLConfHelper::getConfContext(), nullptr);
  EXPECT_EQ(VLConfSession::currentSession(), nullptr);
  egret_controls::setMeetingPresent(true);
  // Takes away the video interface alone; the audio one still comes through the current session.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  EXPECT_NE(VLConfSession::currentSession()->vlConfHelper()->getConfInstAudioApi(), nullptr);
  EXPECT_EQ(VLConfHelper::getVideoApi(), nullptr);
}

TEST_F(MeetingTest, SelectionsReadBackAndListsMayHoldNullEntries) {
  egret_controls::setMeetingPresent(true);
  auto* audio = VLConfHelper::getAudioApi();
  std::vector<BskDeviceInfo*> list;
  audio->GetMicList(list);
  // The first microphone counts as selected while the system default is in use.
  EXPECT_EQ(listed(list), (std::vector<std::string>{"m1*", "m2"}));
  EXPECT_EQ(audio->IsMicUseSystemDefault(nullptr), 1);
  EXPECT_EQ(audio->SelectMic("m2", "Two"), 1);
  // An unknown id returns 0 and leaves the selection alone, so the next list still marks m2.
  EXPECT_EQ(audio->SelectMic("gone", "Gone"), 0);
  egret_controls::setNullListEntries(true);
  // The list is refilled and not appended to: the same vector now holds three entries, not five.
  audio->GetMicList(list);
  EXPECT_EQ(listed(list), (std::vector<std::string>{"null", "m1", "m2*"}));
  EXPECT_EQ(audio->IsMicUseSystemDefault(nullptr), 0);
  auto* video = VLConfHelper::getVideoApi();
  EXPECT_EQ(video->SelectCamera("cam", 1, "Cam", "", 1, 1), 1);
  EXPECT_EQ(video->GetCurrentCameraId().str(), "cam");
  EXPECT_EQ(egret_controls::calls().front(), "GetMicList");
}

TEST_F(MeetingTest, ASoundEndsAsDeviceCommandZeroUnlessStopped) {
  egret_controls::setMeetingPresent(true);
  // In milliseconds: both sounds would end after 2 seconds.
  egret_controls::setPlaybackDuration(2000);
  auto* audio = VLConfHelper::getAudioApi();
  std::uint32_t first = 0, second = 0;
  ASSERT_EQ(audio->PlayTestSound("spk", &first, true, 1.0f), 1);
  ASSERT_EQ(audio->PlayRecording(&second), 1);
  EXPECT_NE(first, second);
  // Stopped before its time, so the first sound gives no end event; only the second handle appears
  // below.
  audio->StopSound(first);
  // 1.9 seconds is just short of the end, and the 0.2 seconds after it pass the mark at 2.0.
  env.fastForwardBySeconds(1.9);
  EXPECT_TRUE(events->heard.empty());
  env.fastForwardBySeconds(0.2);
  EXPECT_EQ(events->heard, (std::vector<std::string>{"0 1 " + std::to_string(second)}));
  EXPECT_EQ(egret_controls::calls()[0], "PlayTestSound \"spk\" 1 1.000000");
}
