/*
 * Drives the video manager of a scene, and the camera objects it hands out, against a simulated
 * service. A test puts the service into a state through ps_controls or the video config, calls the
 * manager, and then checks the return value, the recorded service events or the log. The selected
 * camera and the settings are stored per scene, so the scene number in a call decides which record
 * is touched. Camera events reach listeners through the router, and the service thread is drained
 * before those results are compared.
 */
#include <cmath>

#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSRecordLayoutModel.h"
#include "SettingsServiceClient/VLPSVideoDevice.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/SimVideoConfig.h"
#include "ps/SimulatedService.h"

namespace {

// Notes each callback as one line of text, so a test can compare a whole sequence, order included,
// with a list of strings.
class VideoListener : public VLPSVideoStatusProtocol, public CallRecord {
 public:
  void psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>& device) override {
    add("added " + device->deviceID().value_or("nil"));
  }
  void psVideoDeviceRemovedForCurrentDevice(bool selected) override {
    add(std::string("removed ") + (selected ? "1" : "0"));
  }
  void psVideoDeviceRunStarted(const std::string& id) override { add("run " + id); }
};

}  // namespace

using VideoMgrWithoutServiceTest = PSResetTest;

class VideoMgrTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    // The fields are id, name and alias. The entry without an id sits in the middle, so dropping
    // it moves usb-cam to index 1, and the empty alias of facetime is read back as nullopt.
    ps_controls::setCameras({{"facetime", "FaceTime HD", ""}, {"", "No id", ""}, {"usb-cam", "USB Camera", "Desk"}});
    video_ = VLPSMgr::appMgrForScene(1)->videoMgr();
  }
  // Selects a camera for a scene the way the service stores it.
  void select(ps::PSScene scene, const std::string& id) {
    video_->videoConfig()->SetVideoDefaultDeviceId(scene, id);
    // Work that the write leaves on the service thread is finished here, so it cannot run into the
    // caller's next check.
    ps_controls::drainServiceThread();
  }
  std::shared_ptr<VLPSVideoMgr> video_;
};

// Built on PSResetTest, so the service set-up of PSServiceTest does not run and each getter has to
// fall back. The capture ratio is then 0.0, not the 0.5625 that a running service gives for an
// unknown capture size.
TEST_F(VideoMgrWithoutServiceTest, EverythingAnswersItsDefault) {
  auto video = VLPSMgr::appMgrForScene(1)->videoMgr();
  auto layout = video->recordLayout();
  EXPECT_EQ(layout->layoutType(), 0u);
  EXPECT_DOUBLE_EQ(layout->videoPercentage(), 0.3);
  EXPECT_EQ(video->videoCaptureHeightToWidthRatio(), 0.0);
  EXPECT_TRUE(video->devices().empty());
  EXPECT_FALSE(video->isDefaultDeviceNotExisted());
  EXPECT_FALSE(video->applyRotationToDefaultVideoDevice());
  EXPECT_EQ(video->defaultVideoDeviceRotation(), 0);
  EXPECT_FALSE(video->canSupportPortraitLighting());
}

TEST_F(VideoMgrTest, CamerasSkipEntriesWithoutIdAndTheSelectionIsReadForTheClipsScene) {
  auto devices = video_->devices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_TRUE(devices[0]->isVideo());
  EXPECT_EQ(devices[1]->alias(), "Desk");
  EXPECT_EQ(devices[0]->alias(), std::nullopt);
  EXPECT_EQ(video_->deviceWithDeviceID(std::string()), nullptr);

  // The write goes to the manager's own scene 1, while defaultDevice() reads scene 2. The camera
  // set here is therefore not returned until scene 2 gets a selection of its own.
  video_->setDefaultDevice(devices[1]);
  EXPECT_EQ(eventsStartingWith("SetVideoDefaultDeviceId"),
            (std::vector<std::string>{"SetVideoDefaultDeviceId 1 \"usb-cam\""}));
  EXPECT_EQ(video_->defaultDevice(), nullptr);  // scene 2 has none
  select(2, "usb-cam");
  EXPECT_EQ(video_->defaultDevice()->name(), "USB Camera");
  EXPECT_FALSE(video_->isDefaultDeviceNotExisted());
  // An id is stored, but no listed camera has it. That is the case isDefaultDeviceNotExisted()
  // reports; usb-cam was found in the list and gave false.
  select(2, "gone");
  EXPECT_TRUE(video_->isDefaultDeviceNotExisted());
}

TEST_F(VideoMgrTest, RotationStaysInItsFourActions) {
  // Actions run from 0 to 3 and wrap, so 3 is followed by 0. A value outside the range counts as 0
  // before the step, which is why both 7 and -1 lead to 1.
  const std::vector<std::pair<int, int>> next = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {7, 1}, {-1, 1}};
  for (auto [from, to] : next) EXPECT_EQ(VLPSVideoMgr::nextRotationActionClockwiseFrom(from), to) << from;

  // Rotation uses the camera selected for scene 1, unlike defaultDevice(), which reads scene 2.
  select(1, "facetime");
  const std::vector<std::pair<int, int>> stored = {{2, 2}, {5, 0}, {3, 3}, {-2, 0}};
  for (auto [action, kept] : stored) {
    EXPECT_TRUE(video_->rotateDefaultVideoDevice(action));
    EXPECT_EQ(video_->defaultVideoDeviceRotation(), kept) << action;
  }
  // The last pair of the loop left 0 stored, so one clockwise step gives 1.
  EXPECT_TRUE(video_->rotateDefaultVideoDeviceClockwise90());
  EXPECT_EQ(video_->defaultVideoDeviceRotation(), 1);
  // A stored action outside 1..3 reads as 0.
  video_->videoConfig()->SetVideoCameraRotationAction("facetime", 9);
  // The 9 went straight into the config, past the check in rotateDefaultVideoDevice(), so the
  // getter has to limit the range itself.
  EXPECT_EQ(video_->defaultVideoDeviceRotation(), 0);

  video_->rotateDefaultVideoDevice(3);
  ps_controls::clearEvents();
  EXPECT_TRUE(video_->applyRotationToDefaultVideoDevice());
  // The 8 is out of range and is sent as 0, while the call before it sends the stored 3.
  EXPECT_TRUE(video_->forceRotateDefaultVideoDeviceToAction(8));
  EXPECT_EQ(eventsStartingWith("ApplyRotationAction"),
            (std::vector<std::string>{"ApplyRotationAction facetime 3", "ApplyRotationAction facetime 0"}));
  EXPECT_EQ(video_->defaultVideoDeviceRotation(), 3);  // forcing stores nothing

  // No selected camera, or one without controller: nothing is applied.
  select(1, "unplugged");
  EXPECT_FALSE(video_->applyRotationToDefaultVideoDevice());
  select(1, "");
  EXPECT_FALSE(video_->forceRotateDefaultVideoDeviceToAction(1));
}

TEST_F(VideoMgrTest, CaptureRatioFollowsOriginalRatioCaptureSizeAndRotation) {
  select(1, "facetime");
  struct Case {
    bool originalRatio;
    std::uint32_t width, height;
    int rotation;
    double ratio;
  };
  // With the original ratio off the base is 9/16 = 0.5625; with it on, it is height by width, so
  // 640x480 gives 480 / 640 = 0.75. Rotations 1 and 3 swap the sides, which turns 0.75 into 640 /
  // 480 = 4/3. A zero width or height gives 0.0 in either orientation instead of a division by
  // zero.
  const std::vector<Case> cases = {
      {false, 0, 0, 0, 0.5625},       {false, 0, 0, 1, 16.0 / 9.0}, {false, 0, 0, 2, 0.5625},
      {false, 0, 0, 3, 16.0 / 9.0},   {true, 1280, 720, 0, 0.5625}, {true, 640, 480, 0, 0.75},
      {true, 640, 480, 1, 4.0 / 3.0}, {true, 0, 720, 0, 0.0},       {true, 1280, 0, 1, 0.0},
  };
  for (const auto& c : cases) {
    ps_controls::setOriginalRatio(1, c.originalRatio);
    ps_controls::setCaptureSize("facetime", c.width, c.height);
    video_->rotateDefaultVideoDevice(c.rotation);
    EXPECT_DOUBLE_EQ(video_->videoCaptureHeightToWidthRatio(), c.ratio)
        << c.originalRatio << " " << c.width << "x" << c.height << " rotation " << c.rotation;
  }
  // The capture size query failing means no ratio.
  ps_controls::setCaptureSize("facetime", 1280, 720);
  // The last case left the original ratio on and the size is valid again, so only the failing
  // query can explain the 0.0.
  ps_controls::setAnswer("GetCaptureSize", 0);
  EXPECT_EQ(video_->videoCaptureHeightToWidthRatio(), 0.0);
}

TEST_F(VideoMgrTest, SettingsAndTheMandatoryPortraitLighting) {
  video_->enableMirrorMyVideo(true);
  // A negative strength comes back unchanged, so the manager does not clamp it at zero.
  video_->setFaceBeautyStrengthValue(-7);
  video_->enableAutoFraming(true);
  EXPECT_TRUE(video_->isMirrorMyVideoEnabled());
  EXPECT_EQ(video_->getFaceBeautyStrengthValue(), -7);
  EXPECT_FALSE(video_->isPortraitLightingMandatory());
  // The flag is changed in the service behind the manager's back; the same getter then gives true,
  // so its earlier answer was not cached.
  ps::SimulatedService::shared().videoConfig().setMandatory("EnablePortraitLighting", 1, true);
  EXPECT_TRUE(video_->isPortraitLightingMandatory());
  EXPECT_EQ(eventsStartingWith("EnableAutoFraming"), (std::vector<std::string>{"EnableAutoFraming 1 1 0"}));
}

TEST_F(VideoMgrTest, SharedCameraSinkIsAddedOnceAndCountedPerScene) {
  auto clips = VLPSMgr::appMgrForScene(2)->videoMgr();
  setUpScenes({1, 2});
  EXPECT_EQ(ps_controls::sinkCount("IPSVideoDeviceMgr"), 1u);
  // Scene 1 creates the sink and scene 2 only adds a reference, which makes two holders of one
  // registered sink.
  EXPECT_EQ(VLPSVideoMgr::sharedDeviceMgrSinkRefCount(), 2);
  EXPECT_TRUE(env_.logContains("video deviceMgrSink created, scene:1"));
  EXPECT_TRUE(env_.logContains("video deviceMgrSink retain, scene:2, refCount:2"));
  video_->unregisterSharedDeviceMgrSink();
  // A scene can give up its hold only once. If the repeated call were counted, the total would
  // fall to 0 and the sink would go while scene 2 still needs it.
  video_->unregisterSharedDeviceMgrSink();
  EXPECT_EQ(VLPSVideoMgr::sharedDeviceMgrSinkRefCount(), 1);
  EXPECT_EQ(ps_controls::sinkCount("IPSVideoDeviceMgr"), 1u);
  clips->unregisterSharedDeviceMgrSink();
  EXPECT_EQ(ps_controls::sinkCount("IPSVideoDeviceMgr"), 0u);
  EXPECT_TRUE(env_.logContains("video deviceMgrSink destroyed, scene:2"));
  // Three calls, two releases: the repeated one from scene 1 is not logged as a release.
  EXPECT_EQ(env_.logCount("video deviceMgrSink release"), 2u);
}

TEST_F(VideoMgrTest, CameraEventsReachEveryScenesListenersOnce) {
  setUpScenes({1, 2});
  select(2, "facetime");
  auto scene1 = std::make_shared<VideoListener>(), scene2 = std::make_shared<VideoListener>();
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(scene1, contextOf(1));
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(scene2, contextOf(2));
  ps_controls::plugCamera({"dock-cam", "Dock", ""});
  ps_controls::drainServiceThread();
  EXPECT_TRUE(ps_controls::unplugCamera("dock-cam"));
  EXPECT_TRUE(ps_controls::unplugCamera("facetime"));
  ps_controls::drainServiceThread();
  ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>([](auto& s) {
    s.OnVideoDeviceAdded("not-listed");
    s.OnVideoDeviceRunStarted("usb-cam");
  });
  // Removing dock-cam gives 0 because it is not selected; facetime gives 1 through scene 2's
  // selection, and the listener of scene 1 hears the same value. The added event for "not-listed"
  // leaves no entry, as there is no camera in the list to hand over.
  const std::vector<std::string> expected = {"added dock-cam", "removed 0", "removed 1", "run usb-cam"};
  EXPECT_EQ(scene1->calls(), expected);
  EXPECT_EQ(scene2->calls(), expected);
}

TEST_F(VideoMgrTest, VerificationRequestsCarryTheExpectedFaceArea) {
  auto area = VLPSVideoDevice::expectedFaceAreaPercentage();
  // The margins are 0.295 on the left and 1 - 0.705 on the right, together 0.59.
  EXPECT_DOUBLE_EQ(area.left + (1 - area.right), 2 * area.left);  // centred across
  // Mode 9 is out of range and is replaced by 0. The area is passed as origin and size, so its
  // width is 0.705 - 0.295 = 0.41.
  auto request = VLPSVideoDevice::nvqBioInfoForMode(9);
  EXPECT_EQ(request.mode, 0);
  EXPECT_FLOAT_EQ(request.faceArea.x, 0.295f);
  EXPECT_FLOAT_EQ(request.faceArea.y, 0.058f);
  EXPECT_FLOAT_EQ(request.faceArea.width, 0.41f);
  EXPECT_FLOAT_EQ(request.faceArea.height, 0.722f);
  EXPECT_EQ(request.context, nullptr);
  EXPECT_FALSE(request.flag);
  // The columns are the input, the value sent to the service and the value read from it. Out of
  // range the directions differ: 7 is sent as 0 but read as -1.
  const std::vector<std::tuple<long, int, long>> modes = {{0, 0, 0}, {6, 6, 6}, {7, 0, -1}, {-1, 0, -1}};
  for (auto [mode, sent, read] : modes) {
    EXPECT_EQ(VLPSVideoDevice::bioInfoMode(mode), sent) << mode;
    EXPECT_EQ(VLPSVideoDevice::psBioInfoMode(static_cast<std::int32_t>(mode)), read) << mode;
  }

  auto camera = video_->deviceWithDeviceID(std::string("facetime"));
  ps_controls::clearEvents();
  camera->enableBioInfoVerify(3);
  camera->disableBioInfoVerify();
  EXPECT_TRUE(camera->isBioInfoVerifying());
  EXPECT_EQ(eventsStartingWith("StartBioInfoVerify"),
            (std::vector<std::string>{"StartBioInfoVerify facetime 3 0.295000 0.058000 0.410000 0.722000 \"none\" 0"}));
  EXPECT_TRUE(env_.logContains("isVerifying: 1"));

  // A camera the service no longer lists has no controller.
  ps_controls::unplugCamera("facetime");
  camera->enableBioInfoVerify(1);
  EXPECT_FALSE(camera->isBioInfoVerifying());
  // One entry comes from enabling and one from the query. The camera object outlives its device
  // and looks for the controller on each call.
  EXPECT_EQ(env_.logCount("no videoDeviceController, skip"), 2u);
}

TEST_F(VideoMgrTest, QualityReportIsReadWithinItsStatedSize) {
  auto camera = video_->deviceWithDeviceID(std::string("facetime"));
  // Copies the characters without a closing NUL, so code that relied on one would read past the
  // buffer.
  auto bytes = [](const std::string& text) { return std::vector<char>(text.begin(), text.end()); };
  struct Case {
    std::optional<std::vector<char>> bytes;
    std::uint32_t size;
    std::optional<std::string> json;
  };
  // Each row holds the buffer, the size reported with it and the expected text. A missing buffer
  // gives no report even with size 10, and size 0 gives none even with bytes present. The last row
  // passes the length 5 because a string made from the bare literal would stop at the NUL.
  const std::vector<Case> cases = {
      {std::nullopt, 10, std::nullopt},
      {bytes("{}"), 0, std::nullopt},
      // No NUL at the end: only the stated bytes are read.
      {bytes(R"({"a":1})"), 7, R"({"a":1})"},
      {bytes(R"({"a":1}garbage)"), 7, R"({"a":1})"},
      // An earlier NUL ends the text.
      {bytes(std::string("{}\0{}", 5)), 5, "{}"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ps_controls::setQualityReport("facetime", cases[i].bytes, cases[i].size);
    EXPECT_EQ(camera->avatarQualityReportJSON(), cases[i].json) << i;
  }
  EXPECT_TRUE(env_.logContains("json_report: {\"a\":1}"));
  EXPECT_TRUE(env_.logContains("json_report is nullptr or json_report_size is 0, skip"));
  // The buffer of the last row is still set, so the missing result comes from the failing call
  // alone.
  ps_controls::setAnswer("GetBioInfoVerifyQualityReport", 0);
  EXPECT_EQ(camera->avatarQualityReportJSON(), std::nullopt);
  EXPECT_TRUE(env_.logContains("GetBioInfoVerifyQualityReport failed, skip"));
}
