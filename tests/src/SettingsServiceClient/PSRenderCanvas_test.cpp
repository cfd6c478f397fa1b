/*
 * Exercises the preview render, which draws camera video into a view, and the canvas wrappers,
 * which place pictures and sub-canvases in a frame. Both pass their work to the service, and the
 * tests compare the exact requests. A render sends nothing until it has been generated, but it
 * remembers settings made earlier. Canvas wrappers look up their service canvas by handle, so they
 * can outlive it and then answer defaults.
 */
#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSView.h"
#include "ImageIO/ImageIO.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSCanvas.h"
#include "SettingsServiceClient/VLPSCanvasMgr.h"
#include "SettingsServiceClient/VLPSRender.h"
#include "SettingsServiceClient/VLPSRootCanvas.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"

namespace {

// Records the picked colour and ignores the other callbacks, so that the list of calls holds
// colours alone.
class GreenScreenListener : public VLPSVirtualBackgroundStatusProtocol, public CallRecord {
 public:
  void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long) override {}
  void psOnVBConfigChanged() override {}
  void psOnVBItemsChanged() override {}
  void psVBGreenScreenColorChanged(const NSColor& color) override {
    char hex[16];
    // Pads to six digits, so a colour with little or no red keeps its leading zeros.
    std::snprintf(hex, sizeof hex, "%06X", color.light());
    add(std::string("green screen ") + hex);
  }
  void psVBDownloadResult(const std::string&, long) override {}
};

}  // namespace

class RenderCanvasTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    setUpScenes({1});
    // Drops the requests made while the scene was set up, so the tests see just their own.
    ps_controls::clearEvents();
  }
  std::shared_ptr<VLPSRootCanvas> rootCanvas(NSRect frame) {
    // The same rectangle goes to the service canvas and to the wrapper, so both agree on the size
    // that pictures are fitted to.
    auto* canvas = VLPSMgr::appMgrForScene(1)->canvasMgr()->generateRootCanvasWithRect(frame);
    auto root = VLPSRootCanvas::initWithCanvas(canvas, 1);
    root->setFrame(frame);
    return root;
  }
  std::shared_ptr<NSView> view_ = std::make_shared<NSView>(NSMakeRect(0, 0, 320, 180));
};

TEST_F(RenderCanvasTest, PreviewKeepsItsAspectModeUntilTheRenderIsMadeAndAsksForTheFrameSize) {
  EXPECT_EQ(VLPSRender::initWithView(nullptr, 1), nullptr);
  auto render = VLPSRender::initWithView(view_, 1);
  render->setAspectMode(3);
  render->startPreviewVideoWithResolutionType(16, false);  // no render yet: nothing
  EXPECT_TRUE(eventsContaining("StartPreview").empty());
  render->generateRenderIfNeeded();
  render->generateRenderIfNeeded();
  EXPECT_EQ(eventsContaining("CreateVideoWindowRender"), (std::vector<std::string>{"CreateVideoWindowRender 1"}));
  // The mode was set before the render existed, yet it arrives once the render is made. A second
  // generate call creates no second render and does not send the mode again.
  EXPECT_EQ(eventsContaining("Render SetAspectMode"), (std::vector<std::string>{"Render SetAspectMode 1 3"}));

  // The frame size is the position of the resolution's single bit: 16 is 1 shifted left by 4, 8 is
  // 1 shifted left by 3. Zero stays 0.
  const std::vector<std::pair<VLPSResolutionType, int>> sizes = {{16, 4}, {8, 3}, {0, 0}};
  for (auto [resolution, frameSize] : sizes) {
    ps_controls::clearEvents();
    render->startPreviewVideoWithResolutionType(resolution, true);
    EXPECT_EQ(eventsContaining("StartPreview"),
              (std::vector<std::string>{"StartPreview 1 1 14 \"\" 1 " + std::to_string(frameSize)}))
        << resolution;
  }
  render->notifyViewSizeChanged();
  render->stopPreviewVideo();
  EXPECT_EQ(eventsContaining("Render Notify"), (std::vector<std::string>{"Render Notify 1 6 0 0"}));
  EXPECT_EQ(eventsContaining("StopPreview"), (std::vector<std::string>{"StopPreview 1"}));
}

TEST_F(RenderCanvasTest, PickedColourIsStoredAndShownToTheScene) {
  auto listener = std::make_shared<GreenScreenListener>();
  VLRouterCenter::shared().registerTartget<VLPSVirtualBackgroundStatusProtocol>(listener, contextOf(1));
  auto render = VLPSRender::initWithView(view_, 1);
  render->updateReplaceVBPickColorByPosition({10, 20});  // no render: nothing
  render->generateRenderIfNeeded();
  // The camera shows one colour everywhere.
  ImageIOBitmap frame{4, 2, {}};
  // Eight pixels for a 4 by 2 picture, four bytes each. With one colour everywhere, the result
  // does not depend on how a view position maps to a pixel.
  for (int i = 0; i < 8; ++i) frame.rgba.insert(frame.rgba.end(), {0x12, 0xC0, 0x34, 255});
  auto file = (env_.tempDirectory() / "frame.png").string();
  ASSERT_TRUE(ImageIOWritePNG(frame, file));
  ps_controls::setCameras({{"cam", "Camera", ""}});
  ASSERT_TRUE(ps_controls::setCameraFrame("cam", file));
  render->startPreviewVideoWithResolutionType(0, false);
  ps_controls::clearEvents();
  render->enterPickColorMode();
  EXPECT_TRUE(render->isInPickingColorMode());
  render->updateReplaceVBPickColorByPosition({10.7, 20.2});
  // The position passes through single precision: 20.2 becomes about 20.2000008, which prints as
  // 20.200001 with six decimals.
  EXPECT_EQ(eventsContaining("GetPickColor"),
            (std::vector<std::string>{"Render GetPickColor 1 0 10.700000 20.200001"}));
  // Kept in the scene's selection, which is otherwise left as it was.
  EXPECT_EQ(eventsContaining("SetVBConfig"), (std::vector<std::string>{"SetVBConfig 1 0 \"\" 1 18 192 52 255"}));
  // 18, 192 and 52 from the stored selection are 12, C0 and 34 in hex. A single entry also shows
  // that the attempt before the render existed told nobody.
  EXPECT_EQ(listener->calls(), (std::vector<std::string>{"green screen 12C034"}));
}

TEST_F(RenderCanvasTest, PicturesCoverTheFrameCentredWithTheirFormats) {
  struct Case {
    double iw, ih, fw, fh;
    std::int32_t position;
    std::string sent;  // format, left, top, right, bottom
  };
  // The larger of the two scales wins, and the overhang is split evenly as negative margins. For
  // 1920x1080 in 400x400 that is 400/1080, giving a width of about 711; (400 - 711) / 2 is about
  // -155.6, cut to -155. For 1000x500 in 300x200 the scale is 0.4, the width 400 and each side
  // -50. Equal proportions leave no margin.
  const std::vector<Case> cases = {
      {1920, 1080, 400, 400, 0, "26 -155 0 -155 0"},
      {300, 600, 400, 300, 2, "26 0 -250 0 -250"},
      {800, 600, 400, 300, 1, "42 0 0 0 0"},
      {1000, 500, 300, 200, 0, "26 -50 0 -50 0"},
  };
  for (const auto& c : cases) {
    auto root = rootCanvas(NSMakeRect(0, 0, c.fw, c.fh));
    ps_controls::clearEvents();
    root->addBitmapPic(std::make_shared<NSBitmapImageRep>(NSSize{c.iw, c.ih}, false), c.position);
    auto added = eventsContaining("AddPicture");
    // Fatal, because the next check reads the first element.
    ASSERT_EQ(added.size(), 1u);
    // Searches inside the event instead of comparing it whole, as it also holds text in front of
    // the request name.
    EXPECT_NE(added[0].find("AddPicture " + std::to_string(c.position) + " 0 1 " + c.sent + " 255"), std::string::npos)
        << added[0];
    EXPECT_TRUE(root->isPicAddedInPostion(c.position));
  }
}

TEST_F(RenderCanvasTest, PictureFlagsFollowTheServiceAndRemovalAsksEachTime) {
  auto root = rootCanvas(NSMakeRect(0, 0, 400, 300));
  EXPECT_FALSE(root->isPicAddedInPostion(1));
  root->removeFilterPic();  // never added: the service is not asked
  // Sizes of zero send nothing and keep the flag.
  root->addTopBitmapPic(std::make_shared<NSBitmapImageRep>(NSSize{0, 300}, false));
  EXPECT_TRUE(eventsContaining("AddPicture").empty());

  ps_controls::setAnswer("AddPicture", 0);
  root->addFilterBitmapPic(std::make_shared<NSBitmapImageRep>(NSSize{400, 300}, false));
  // The service answered 0, so the picture does not count as added although the request was made.
  EXPECT_FALSE(root->isPicAddedInPostion(1));
  ps_controls::setAnswer("AddPicture", 1);
  root->addFilterPic(std::make_shared<NSImage>("filter", NSSize{400, 300}));
  root->removeFilterPic();
  // The flag still reads true after a removal, so the second call asks the service again, unlike
  // the removal before anything was added.
  root->removeFilterPic();
  EXPECT_EQ(eventsContaining("RemovePicture").size(), 2u);
  EXPECT_TRUE(root->isPicAddedInPostion(1));

  root->addSharePic(std::make_shared<NSImage>("share", NSSize{1920, 1080}));
  EXPECT_EQ(eventsContaining("AddPicture 2").size(), 1u);
  // The share picture is not enlarged to cover: 1920x1080 in 400x300 would otherwise need margins
  // of about -66 left and right, but all four are 0.
  EXPECT_NE(eventsContaining("AddPicture 2")[0].find("AddPicture 2 0 1 10 0 0 0 0 255"), std::string::npos);
}

TEST_F(RenderCanvasTest, CanvasesAreFoundByHandleAndAnswerDefaultsOnceGone) {
  EXPECT_EQ(VLPSRootCanvas::initWithCanvas(nullptr, 1), nullptr);
  auto root = rootCanvas(NSMakeRect(0, 0, 640, 360));
  EXPECT_EQ(root->aspectMode(), 2);  // set as the wrapper was made
  auto video = root->generateVideoSubCanvasWithFrame(NSMakeRect(10, 10, 160, 90));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->parentCanvas(), root);
  EXPECT_TRUE(video->backgroundTransparent());
  EXPECT_EQ(video->frame(), NSMakeRect(10, 10, 160, 90));
  video->setBackgroundColor(VLPSRGBAColor{1, 0, 0, 1});
  EXPECT_EQ(video->backgroundColor(), (VLPSRGBAColor{1, 0, 0, 1}));
  video->bringToUpper();
  EXPECT_EQ(eventsContaining("BringToUpper 1").size(), 1u);

  root->run();
  root->publish();
  EXPECT_EQ(eventsContaining(" Run").size(), 1u);

  // The service drops the root: neither it nor its sub-canvas is found.
  ps_controls::dropCanvas(root->handleHolder()->handle());
  // The wrapper still exists, but its handle no longer leads to a canvas. The reads below fall
  // back to defaults: 2 for the aspect mode and nothing for the colour.
  EXPECT_EQ(root->ipsCanvas(), nullptr);
  EXPECT_EQ(root->aspectMode(), 2);
  EXPECT_EQ(video->ipsCanvas(), nullptr);
  EXPECT_EQ(video->backgroundColor(), std::nullopt);
  // Without a canvas the new frame is not kept, not even in the wrapper, so an empty rectangle
  // reads back.
  video->setFrame(NSMakeRect(0, 0, 50, 50));
  EXPECT_EQ(video->frame(), NSRect{});
}

TEST_F(RenderCanvasTest, SubCanvasIsLostWithItsParentWrapper) {
  auto root = rootCanvas(NSMakeRect(0, 0, 640, 360));
  auto share = root->generateShareSubCanvasWithFrame(NSMakeRect(0, 0, 320, 180));
  ASSERT_NE(share->ipsCanvas(), nullptr);
  // The sub-canvas does not keep its parent wrapper alive. Whoever holds a sub-canvas must hold
  // the root as well, or the lookup returns null although the sub-canvas wrapper itself still
  // exists.
  root.reset();
  EXPECT_EQ(share->ipsCanvas(), nullptr);
}
