/*
 * Pins down what the meeting and main facades each do on their own, with one templated fixture
 * instantiated for each copy. A test plants answers in the simulated back end, calls the facade
 * through helper(), and compares the recorded service calls and log lines with exact lists.
 * Reading serviceCalls also empties the record, so each comparison covers only the calls made
 * since the last read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppKit/NSBitmapImageRep.h"
#include "RealisticAvatarCopies.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kVideoAPILine = "IBskVideoAPI not available";

// Each process's facade: what only that copy does.
using MeetingFacadeTest = RealisticAvatarCopyTest<MeetingRACopy>;
using MainFacadeTest = RealisticAvatarCopyTest<MainRACopy>;

TEST_F(MeetingFacadeTest, TheSettingCarriesItsThirdValueAndFallsBackToNoAvatar) {
  auto& h = helper();
  egret_controls::set3DAvatarSetting({4, 2, 9});
  auto setting = h.get3DAvatarSetting();
  EXPECT_EQ(setting.type, 4);
  EXPECT_EQ(setting.index, 2);
  EXPECT_EQ(setting.value, 9);
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  setting = h.get3DAvatarSetting();
  EXPECT_EQ(setting.type, -1);
  EXPECT_EQ(setting.index, -1);
  EXPECT_EQ(setting.value, 0);
}

// The facade goes through the default session, whatever the current one is.
TEST_F(MeetingFacadeTest, TheRouteIsTheDefaultSession) {
  auto& h = helper();
  egret_controls::setAnswer("CanSupportPhotorealisticAvatar", 1);
  // Only the current session is missing here, so the facade still answers through the default one.
  // With the roles swapped below it must answer false, although a current session exists.
  egret_controls::setInterfacePresent("VLConfSession", false);
  EXPECT_TRUE(h.canDeviceSupportPhotorealisticAvatar());
  EXPECT_NE(h.confSession(), nullptr);
  egret_controls::setInterfacePresent("VLConfSession", true);
  egret_controls::setInterfacePresent("VLConfSession.default", false);
  EXPECT_FALSE(h.canDeviceSupportPhotorealisticAvatar());
  egret_controls::setInterfacePresent("VLConfSession", false);
  EXPECT_FALSE(h.canDeviceSupportPhotorealisticAvatar());
  EXPECT_EQ(h.confSession(), nullptr);
  // Two lines for the two questions asked without a default session. The first question and both
  // confSession calls add none.
  EXPECT_EQ(facadeLines(), (Lines{kVideoAPILine, kVideoAPILine}));
}

// One question, whatever avatar is applied.
TEST_F(MeetingFacadeTest, TheEffectIsOneQuestion) {
  // Type and index are -1, meaning no avatar, and the host's answer still stands. The main facade
  // below checks the avatar first.
  egret_controls::set3DAvatarSetting({-1, -1, 0});
  egret_controls::setAnswer("IsPhotorealisticAvatarEffectOpened", 1);
  EXPECT_TRUE(helper().isPhotorealisticAvatarEffectOpened());
  EXPECT_EQ(serviceCalls("IsPhotorealisticAvatarEffectOpened").size(), 1u);
}

TEST_F(MeetingFacadeTest, TheLikenessCheckNamesNoCamera) {
  NSBitmapImageRep rep({640, 480}, false);
  tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY request{3, {}, &rep, false};
  EXPECT_TRUE(helper().enableBioInfoVerify(&request));
  // The same request object is changed and passed again, so the recorded mode goes from 3 to 0
  // while the image size stays 640x480.
  request.mode = 0;
  EXPECT_TRUE(helper().updateBioInfoVerifyMode(&request));
  EXPECT_TRUE(helper().disableBioInfoVerify());
  EXPECT_EQ(serviceCalls(), (Lines{"EnableBioInfoVerify 3 0.000000 0.000000 0.000000 0.000000 \"640x480\" 0 \"\"",
                                   "UpdateBioInfoVerifyMode 0 0.000000 0.000000 0.000000 0.000000 \"640x480\" 0 \"\"",
                                   "DisableBioInfoVerify \"\""}));
  // A null request is refused before any call goes out. The empty list proves it because the
  // comparison above drained the record.
  EXPECT_FALSE(helper().enableBioInfoVerify(nullptr));
  EXPECT_EQ(serviceCalls(), Lines{});
}

TEST_F(MainFacadeTest, TheSettingFallsBackToNoAvatar) {
  auto& h = helper();
  ps_controls::setCurrentAvatar({2, 5});
  auto setting = h.get3DAvatarSetting();
  EXPECT_EQ(setting.avatarId.type, 2);
  EXPECT_EQ(setting.avatarId.index, 5);
  ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false);
  setting = h.get3DAvatarSetting();
  EXPECT_EQ(setting.avatarId.type, -1);
  EXPECT_EQ(setting.avatarId.index, -1);
}

// An avatar that is not valid is not asked about.
TEST_F(MainFacadeTest, TheEffectAsksOwnershipOnlyOfAValidAvatar) {
  auto& h = helper();
  ps_controls::setAnswer("IsPhotorealisticAvatar", 1);
  struct Row {
    ps::AvatarId current;
    bool opened;
  };
  // A zero in either field makes the avatar invalid, as does the -1 pair, and those rows must
  // cause no service call. Only {2, 5} leads to the question, with both numbers passed on.
  for (const auto& row : {Row{{0, 5}, false}, Row{{-1, -1}, false}, Row{{5, 0}, false}, Row{{2, 5}, true}}) {
    ps_controls::setCurrentAvatar(row.current);
    // Throws away what was recorded so far, so the comparison below sees this row's calls alone.
    serviceCalls();
    EXPECT_EQ(h.isPhotorealisticAvatarEffectOpened(), row.opened) << row.current.type << "/" << row.current.index;
    EXPECT_EQ(serviceCalls("IsPhotorealisticAvatar"), row.opened ? Lines{"IsPhotorealisticAvatar 2 5"} : Lines{})
        << row.current.type << "/" << row.current.index;
  }
  EXPECT_EQ(facadeLines(), Lines{});
}

TEST_F(MainFacadeTest, TheLikenessCheckRunsOnTheDefaultCamera) {
  NSBitmapImageRep rep({640, 480}, false);
  ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY request{3, {}, &rep, false};
  EXPECT_TRUE(helper().enableBioInfoVerify(&request));
  EXPECT_TRUE(helper().disableBioInfoVerify());
  auto calls = serviceCalls();
  // Keeps only the start and stop lines; other calls recorded on the way are not part of this
  // check.
  std::erase_if(calls, [](const std::string& c) { return c.find("BioInfoVerify") == std::string::npos; });
  EXPECT_EQ(calls, (Lines{"StartBioInfoVerify cam-usb 3 0.000000 0.000000 0.000000 0.000000 \"640x480\" 0",
                          "StopBioInfoVerify cam-usb"}));
  // Two lookups must give the same controller object while the camera list stays as it is.
  EXPECT_EQ(helper().defaultDeviceController(), helper().defaultDeviceController());
  ps_controls::setCameras({});
  EXPECT_EQ(helper().defaultDeviceController(), nullptr);
  EXPECT_FALSE(helper().disableBioInfoVerify());
  // The null lookup and the refused stop together leave one line, not two.
  EXPECT_EQ(facadeLines(), Lines{"ps::IPSVideoDeviceController not available"});
}

}  // namespace
