/*
 * Checks two shared avatar helpers, one answering from the simulated conference behind
 * egret_controls and the other from the simulated service behind ps_controls. Each test plants
 * answers or avatar lists in a control and reads them back through a helper. Taking an interface
 * away later must turn the same questions into empty or false answers.
 */
#include <gtest/gtest.h>

#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Egret/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

class RealisticAvatarHelperTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    egret_controls::setMeetingPresent(true);
    ps_controls::installSimulatedService();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the default
    // scene's app.
    ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  }
};

// The feature stays closed whatever the host says, until a test opens it.
TEST_F(RealisticAvatarHelperTest, PhotorealisticAvatarsAreClosedInThisBuild) {
  // Both hosts say yes, so the two false answers below can only come from the helpers.
  egret_controls::setAnswer("IsPhotorealisticAvatarEnabled", 1);
  ps_controls::setAnswer("IsPhotorealisticAvatarEnabled", 1);
  EXPECT_FALSE(VLRealisticAvatarHelper::shared()->isPhotorealisticAvatarEnabled());
  EXPECT_FALSE(VLSTRealisticAvatarHelper::shared()->isPhotorealisticAvatarEnabled());
  VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  EXPECT_TRUE(VLRealisticAvatarHelper::shared()->isPhotorealisticAvatarEnabled());
}

TEST_F(RealisticAvatarHelperTest, MeetingCopyAnswersFromTheConference) {
  auto helper = VLRealisticAvatarHelper::shared();
  egret_controls::set3DAvatarSetting({4, 2, 9});
  auto setting = helper->get3DAvatarSetting();
  EXPECT_EQ(setting.type, 4);
  EXPECT_EQ(setting.value, 9);

  // Ten avatars reach the limit and nine do not. Index 9 is the last one present, and index 10,
  // equal to the count, gives null.
  std::vector<BskPhotorealisticAvatarItem> avatars(10, {1, 1, 10});
  egret_controls::setPhotorealisticAvatars(avatars);
  EXPECT_EQ(helper->getAvatarsCount(), 10);
  EXPECT_TRUE(helper->isRealisticAvatarReachedLimit());
  ASSERT_NE(helper->getAvatarByIndex(9), nullptr);
  EXPECT_EQ(helper->getAvatarByIndex(10), nullptr);
  avatars.pop_back();
  egret_controls::setPhotorealisticAvatars(avatars);
  EXPECT_FALSE(helper->isRealisticAvatarReachedLimit());

  AvatarId id{1, 1};
  egret_controls::setAnswer("IsAvatarDataReady", 2);  // only 1 counts
  egret_controls::setAnswer("DownloadVideoModel", 1);
  EXPECT_FALSE(helper->isAvatarDataReady(&id));
  EXPECT_FALSE(helper->isAvatarDataReady(nullptr));
  EXPECT_TRUE(helper->downloadVideoModel());
  EXPECT_TRUE(env.logContains("[VLRealisticAvatarHelper] downloadVideoModel start"));
  // Calls are recorded as the name followed by its arguments, so this also pins the model name the
  // helper passes down.
  auto calls = egret_controls::calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DownloadVideoModel \"3dgs_avatar\""), calls.end());

  // The control still holds nine avatars and a download answer of 1, yet without the interface the
  // helper reports 0 and false.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  setting = helper->get3DAvatarSetting();
  EXPECT_EQ(setting.type, -1);
  EXPECT_EQ(setting.index, -1);
  EXPECT_EQ(setting.value, 0);
  EXPECT_TRUE(env.logContains("[VLRealisticAvatarHelper] IBskVideoAPI not available"));
  EXPECT_EQ(helper->getAvatarsCount(), 0);
  EXPECT_FALSE(helper->downloadVideoModel());
}

TEST_F(RealisticAvatarHelperTest, MainCopyAnswersFromTheService) {
  auto helper = VLSTRealisticAvatarHelper::shared();
  ps_controls::setPhotorealisticAvatars({{{3, 1}, 10}});
  ps_controls::setAnswer("IsSupportPhotorealisticAvatar", 1);
  ps_controls::setAnswer("IsVideoModelDownloading", 1);
  EXPECT_EQ(helper->getAvatarsCount(), 1);
  EXPECT_EQ(helper->getAvatarByIndex(0)->status, 10);
  EXPECT_EQ(helper->getAvatarByIndex(-1), nullptr);
  EXPECT_TRUE(helper->canDeviceSupportPhotorealisticAvatar());
  EXPECT_TRUE(helper->isVideoModelDownloading());
  EXPECT_FALSE(helper->isVideoModelDownloaded());
  // The planted avatar and the downloading answer of 1 are still there, but neither shows once
  // this interface is gone.
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  EXPECT_EQ(helper->getAvatarsCount(), 0);
  EXPECT_FALSE(helper->isVideoModelDownloading());
}

}  // namespace
