#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppKit/NSView.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "ImageIO/ImageIO.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

class MeetingPreviewTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    device_catalogue::load({{"cameras", {{{"id", "cam"}, {"name", "Cam"}}}}});
    egret_controls::setMeetingPresent(true);
  }
  IBskVideoAPI* videoOf(const std::shared_ptr<VLConfSession>& session) {
    return session->vlConfHelper()->getConfInstVideoApi();
  }
};
}  // namespace

TEST_F(MeetingPreviewTest, ASessionKeepsItsInterfaceAfterANewOneIsCurrent) {
  auto first = VLConfSession::currentSession();
  ASSERT_TRUE(first);
  auto* firstVideo = videoOf(first);
  EXPECT_EQ(egret_controls::newCurrentSession(), 2u);
  auto second = VLConfSession::currentSession();
  EXPECT_NE(second, first);
  EXPECT_EQ(VLConfSession::currentSession(), second);
  EXPECT_NE(videoOf(second), firstVideo);
  EXPECT_EQ(VLConfHelper::getVideoApi(), videoOf(second));
  EXPECT_EQ(videoOf(VLConfSession::defaultSession()), videoOf(second));
  NSView view;
  firstVideo->ReleaseView(&view);
  EXPECT_EQ(egret_controls::calls().back(), "ReleaseView view1 in session 1");
  // Each step can be missing on its own.
  egret_controls::setInterfacePresent("VLConfHelper", false);
  EXPECT_EQ(first->vlConfHelper(), nullptr);
  egret_controls::setInterfacePresent("VLConfHelper", true);
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  EXPECT_EQ(videoOf(first), nullptr);
  egret_controls::setInterfacePresent("VLConfSession", false);
  EXPECT_EQ(VLConfSession::currentSession(), nullptr);
}

TEST_F(MeetingPreviewTest, APreviewRunsFromItsStartToItsStopAndShowsTheCameraInUse) {
  auto* video = VLConfHelper::getVideoApi();
  NSView view, other;
  EXPECT_EQ(video->StartPreviewDevice(&view, 1, 0), 1);
  EXPECT_EQ(egret_controls::previewViews(), Calls{"view1"});
  EXPECT_EQ(video->GetCameraDeviceIdByView(&view).str(), "cam");
  EXPECT_EQ(video->GetCameraDeviceIdByView(&other).str(), "");
  auto* render = video->GetRenderObjectByView(&view);
  ASSERT_NE(render, nullptr);
  EXPECT_EQ(video->GetRenderObjectByView(&view), render);  // the one handed out stays valid
  video->StopPreviewDevice(&view, 0, 1, 1);
  EXPECT_TRUE(egret_controls::previewViews().empty());
  video->ReleaseView(&view);
  EXPECT_EQ(video->GetRenderObjectByView(&view), nullptr);
  egret_controls::setAnswer("StartPreviewDevice", 0);
  EXPECT_EQ(video->StartPreviewDevice(&view, 1, 0), 0);
  EXPECT_TRUE(egret_controls::previewViews().empty());
  EXPECT_EQ(egret_controls::calls(),
            (Calls{"StartPreviewDevice view1 1 0 in session 1", "GetCameraDeviceIdByView view1 in session 1",
                   "GetCameraDeviceIdByView view2 in session 1", "StopPreviewDevice view1 0 1 1 in session 1",
                   "ReleaseView view1 in session 1", "StartPreviewDevice view1 1 0 in session 1"}));
}

TEST_F(MeetingPreviewTest, ARenderSamplesItsCameraFrameStretchedOverTheView) {
  // A 4 x 2 frame over a 100 x 50 view: each pixel covers 25 x 25 points.
  ImageIOBitmap frame{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 0)};
  for (std::uint8_t i = 0; i < 8; ++i)
    frame.rgba[i * 4] = static_cast<std::uint8_t>(10 * (i + 1)), frame.rgba[i * 4 + 3] = 255;
  auto file = (env.tempDirectory() / "frame.png").string();
  ASSERT_TRUE(ImageIOWritePNG(frame, file));
  EXPECT_FALSE(egret_controls::setCameraFrame("cam", file + ".missing"));
  ASSERT_TRUE(egret_controls::setCameraFrame("cam", file));
  auto* video = VLConfHelper::getVideoApi();
  NSView view(NSRect{{0, 0}, {100, 50}});
  video->StartPreviewDevice(&view, 1, 0);
  auto* render = video->GetRenderObjectByView(&view);
  ASSERT_NE(render, nullptr);
  struct Case {
    float x, y;
    int red;
  } cases[] = {{0, 0, 10}, {99, 0, 40}, {30, 30, 60}, {99.9f, 49.9f, 80}, {500, -3, 40}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
    std::uint8_t rgba[4] = {1, 2, 3, 4};
    render->GetPickColor(rgba, k.x, k.y);
    EXPECT_EQ(rgba[0], k.red);
    EXPECT_EQ(rgba[3], 255);
  }
  // A camera without a frame leaves the colour as it was.
  device_catalogue::load({{"cameras", {{{"id", "other"}, {"name", "Other"}}}}});
  NSView second(NSRect{{0, 0}, {10, 10}});
  video->StartPreviewDevice(&second, 1, 0);
  std::uint8_t kept[4] = {1, 2, 3, 4};
  video->GetRenderObjectByView(&second)->GetPickColor(kept, 5, 5);
  EXPECT_EQ(kept[0], 1);
}
