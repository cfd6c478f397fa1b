/*
 * Drives the first screen of the photo avatar flow through show() and hide() and compares what it
 * does with the calls the simulated meeting has recorded. Showing the screen starts the camera
 * preview and registers it for video events; hiding it undoes both. A press on a button is tracked
 * and then reaches the container, which stands in as the delegate. Camera lists, answers and
 * settings have to be in place before the step that reads them, and posted events or delayed
 * speech arrive only when the test environment is run forward.
 */
#include <thread>

#include "Avatar/Editor/VLPGAvatarInitialController.h"
#include "PhotoGeneratedFixture.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"

namespace {

// Pixels are packed with alpha in the lowest byte, so masking with this value leaves the alpha
// alone: 0 is transparent and 0xFF opaque.
constexpr std::uint32_t kOpaque = 0xFF;

// Writes down each callback in the order it comes, so one comparison of reports checks order and
// count together. Pictures are stored even when null, which is why take() tests the pointer as
// well as the size.
class Container : public VLPGAvatarInitialControllerDelegate {
 public:
  void hasTakedPicture(std::shared_ptr<NSImage> image) override {
    pictures.push_back(image);
    reports.push_back("picture");
  }
  void selectImage() override { reports.push_back("select"); }
  void buildAvatarMyself() override { reports.push_back("build"); }
  std::vector<std::string> reports;
  std::vector<std::shared_ptr<NSImage>> pictures;
};

// Each test gets a fresh screen and container, and the fixture holds a reference to both until the
// test is over.
class InitialScreenTest : public PhotoGeneratedTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it provides the meeting, the camera and the window that
    // show() needs.
    PhotoGeneratedTest::SetUp();
    screen->setDelegate(container);
  }
  // The cast to NSView* has to come before the conversion to void*. A void pointer carries no
  // type, and the address of a base part can differ from that of the whole object, so the name
  // lookup needs exactly this pointer.
  void* previewHandle() { return static_cast<NSView*>(screen->videoPreview().get()); }
  std::string previewName() { return egret_controls::viewName(previewHandle()); }
  bool registered() { return VLRouterCenter::shared().isTargetRegistered<VLVideoEventProtocol>(screen.get()); }
  // The picture handed on, taken with the own video mirrored or not.
  std::shared_ptr<const ImageIOBitmap> take(bool mirrored) {
    egret_controls::setVideoSetting("MirrorMyVideo", mirrored ? 1 : 0);
    // Emptied first, so a size of one below can only come from this click and not from an earlier
    // call of take().
    container->pictures.clear();
    screen->takePictureButton()->performClick();
    // A null result lets the caller's ASSERT_TRUE end the test before any pixel is read.
    if (container->pictures.size() != 1 || !container->pictures[0]) return nullptr;
    EXPECT_EQ(container->pictures[0]->size(), (NSSize{496, 279}));
    return container->pictures[0]->bitmap();
  }

  std::shared_ptr<VLPGAvatarInitialController> screen = std::make_shared<VLPGAvatarInitialController>();
  std::shared_ptr<Container> container = std::make_shared<Container>();
};

TEST_F(InitialScreenTest, ShownItPreviewsTheCameraTakesEventsAndFocusesTakePicture) {
  show(screen);
  // Comparing the whole list, not just its last entry, also proves that the preview was started
  // only once.
  EXPECT_EQ(calls("StartPreviewDeviceWithID"),
            (std::vector<std::string>{"StartPreviewDeviceWithID " + previewName() + " \"cam-1\" in session 1"}));
  EXPECT_TRUE(screen->confSession());
  EXPECT_EQ(screen->contentType(), 0u);
  EXPECT_TRUE(registered());
  EXPECT_TRUE(vlIsFirstResponder(*screen->takePictureButton()));
  EXPECT_TRUE(screen->takePictureButton()->isEnabled());
  EXPECT_TRUE(screen->noCameraView()->isHidden());
  EXPECT_EQ(screen->videoPreview()->frame().size, (NSSize{496, 279}));
  EXPECT_EQ(screen->videoPreview()->cornerRadius(), 12);

  // Hiding must give back what showing took: the preview is stopped on the same view, the session
  // flag falls and the screen is no longer an event target.
  hide(screen);
  EXPECT_EQ(calls("StopPreviewDevice"),
            (std::vector<std::string>{"StopPreviewDevice " + previewName() + " 0 1 1 in session 1"}));
  EXPECT_FALSE(screen->confSession());
  EXPECT_FALSE(registered());
}

// The current camera wins even when the list does not hold it, as "usb" shows. Otherwise the list
// is walked in order: the empty entry, the one with an empty name and the one with 0 as its last
// value are passed over, so "a" is chosen, and "b" is never reached.
TEST_F(InitialScreenTest, TheCameraIsTheCurrentOneElseTheFirstNamedAndSelected) {
  struct Case {
    const char* what;
    std::string current;
    std::vector<std::optional<BskDeviceInfo>> list;
    std::string chosen;
  } cases[] = {
      {"current wins", "usb", {BskDeviceInfo{"cam-1", "Built-in", 1}}, "usb"},
      {"first named and selected",
       "",
       {std::nullopt, BskDeviceInfo{"nameless", "", 1}, BskDeviceInfo{"off", "Off", 0}, BskDeviceInfo{"a", "A", 1},
        BskDeviceInfo{"b", "B", 1}},
       "a"},
      {"none qualifies", "", {BskDeviceInfo{"off", "Off", 0}}, ""},
      {"no camera", "", {}, ""},
  };
  for (const auto& c : cases) {
    egret_controls::setCameraRecords(c.list);
    egret_controls::setCurrentCameraId(c.current);
    EXPECT_EQ(screen->deviceId().str(), c.chosen) << c.what;
  }
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  EXPECT_EQ(screen->deviceId().str(), "");
}

TEST_F(InitialScreenTest, WithoutACameraThePanelCoversThePreviewUntilTheNextShowingFindsOne) {
  // An empty id clears both the camera list and the current camera; one of them left in place
  // could still yield a device.
  setCamera("", "");
  show(screen);
  EXPECT_TRUE(logged("deviceID Is Empty"));
  EXPECT_EQ(screen->contentType(), VLPGAvatarInitialController::kCameraUnavailable);
  EXPECT_FALSE(screen->noCameraView()->isHidden());
  EXPECT_EQ(screen->noCameraView()->frame(), screen->videoPreview()->frame());
  EXPECT_EQ(screen->noCameraLabel()->stringValue(), "LN_Setting_PG_Avatar_Error_No_Camera_428912");
  EXPECT_FALSE(screen->takePictureButton()->isEnabled());
  EXPECT_TRUE(calls("StartPreviewDeviceWithID").empty());
  EXPECT_FALSE(screen->confSession());
  // The other two still work; Take picture does nothing.
  screen->selectImageButton()->performClick();
  screen->buildAvatarButton()->performClick();
  // Called directly because the button is disabled and a click would not show that the handler
  // itself holds back. The reports below must contain only the other two buttons.
  screen->onTakePicture();
  EXPECT_EQ(container->reports, (std::vector<std::string>{"select", "build"}));

  hide(screen);
  // Hiding clears the camera flag, so the next showing looks for a device afresh instead of
  // keeping the old result.
  EXPECT_EQ(screen->contentType(), 0u);
  setCamera(kCameraID, "FaceTime HD");
  show(screen);
  EXPECT_TRUE(screen->takePictureButton()->isEnabled());
  EXPECT_TRUE(screen->noCameraView()->isHidden());
}

TEST_F(InitialScreenTest, ARefusedStartIsStoppedAgainAndShowsThePanel) {
  // An answer of 0 makes the meeting refuse the start. The screen still has to issue one stop, and
  // it ends in the same state as with no camera at all.
  egret_controls::setAnswer("StartPreviewDevice", 0);
  show(screen);
  EXPECT_TRUE(logged("StartPreviewDevice failed"));
  EXPECT_EQ(calls("StopPreviewDevice").size(), 1u);
  EXPECT_FALSE(screen->confSession());
  EXPECT_EQ(screen->contentType(), VLPGAvatarInitialController::kCameraUnavailable);
  EXPECT_FALSE(screen->takePictureButton()->isEnabled());
}

// A missing interface is a different case from a missing camera: no flag is set, the panel stays
// hidden and the button stays enabled. The click then yields no picture, and as no preview was
// started, hiding has none to stop.
TEST_F(InitialScreenTest, WithoutAVideoInterfaceNothingStartsAndNothingIsShown) {
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  show(screen);
  EXPECT_EQ(screen->contentType(), 0u);
  EXPECT_TRUE(screen->noCameraView()->isHidden());
  EXPECT_TRUE(screen->takePictureButton()->isEnabled());
  screen->takePictureButton()->performClick();
  EXPECT_TRUE(container->pictures.empty());
  hide(screen);
  EXPECT_TRUE(calls("StopPreviewDevice").empty());
}

// The error sits in place of the description, and Take picture moves up under it.
TEST_F(InitialScreenTest, AnErrorReplacesTheDescriptionUntilTheScreenIsShownAgain) {
  show(screen);
  // Lays the window out before measuring, because frames keep their old values until the
  // constraints are solved again. The result is the distance from the lower edge of the given view
  // to the upper edge of the button.
  auto gapUnder = [&](const std::shared_ptr<NSView>& above) {
    layout();
    return screen->takePictureButton()->frame().origin.y - above->frame().maxY();
  };
  EXPECT_EQ(gapUnder(screen->descriptionLabel()), 28);
  screen->createFailed(2, false);
  EXPECT_EQ(screen->contentType(), VLPGAvatarInitialController::kErrorShown);
  EXPECT_TRUE(screen->descriptionLabel()->isHidden());
  EXPECT_FALSE(screen->errorTipView()->isHidden());
  // The gap shrinks from 28 to 12 because the button now hangs under the error box instead of the
  // description. Its height and its margin of 16 on the right must not change with the move.
  EXPECT_EQ(gapUnder(screen->errorTipView()), 12);
  EXPECT_EQ(screen->errorTipView()->frame().origin.y, screen->videoPreview()->frame().maxY() + 8);
  EXPECT_EQ(screen->takePictureButton()->frame().size.height, 32);
  EXPECT_EQ(screen->view()->frame().maxX() - screen->takePictureButton()->frame().maxX(), 16);

  hide(screen);
  show(screen);
  EXPECT_EQ(screen->contentType(), 0u);
  EXPECT_FALSE(screen->descriptionLabel()->isHidden());
  EXPECT_TRUE(screen->errorTipView()->isHidden());
  EXPECT_EQ(gapUnder(screen->descriptionLabel()), 28);
}

TEST_F(InitialScreenTest, EachStatusHasTheKeyOfItsColumnReadOutAfterASecond) {
  // The status picks the row and chosenImage the column. Status 0 shows nothing, 1 to 3 have their
  // own keys, and -1 and 42 share the general key, so a number without a key of its own still
  // gives a message.
  struct Case {
    int status;
    bool chosenImage;
    const char* key;  // none: nothing shown
  } cases[] = {
      {0, false, nullptr},
      {0, true, nullptr},
      {1, false, "LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912"},
      {1, true, "LN_Setting_PG_Avatar_Error_Image_Face_Need_Visible_428912"},
      {2, false, "LN_Setting_PG_Avatar_Error_Need_Looking_Camera_428912"},
      {2, true, "LN_Setting_PG_Avatar_Error_Image_Need_Looking_Camera_428912"},
      {3, false, "LN_Setting_PG_Avatar_Error_Need_Neutral_Expression_428912"},
      {3, true, "LN_Setting_PG_Avatar_Error_Image_Need_Neutral_Expression_428912"},
      {-1, false, "LN_Setting_PG_Avatar_Error_Create_428912"},
      {-1, true, "LN_Setting_PG_Avatar_Error_Image_Create_428912"},
      {42, false, "LN_Setting_PG_Avatar_Error_Create_428912"},
      {42, true, "LN_Setting_PG_Avatar_Error_Image_Create_428912"},
  };
  setCamera("", "");
  show(screen);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + (c.chosenImage ? " image" : " picture"));
    // Each row starts from the camera flag alone and a known text. Without this a status of 0
    // could not be seen to leave both untouched, and the error flag of the row before would hide a
    // failure to set it.
    screen->setContentType(VLPGAvatarInitialController::kCameraUnavailable);
    screen->errorTipView()->setErrorString("before");
    // Drops the requests of earlier rows, so the list compared below holds just the one made by
    // this call.
    VLSpeecher::resetForTesting();
    screen->createFailed(c.status, c.chosenImage);
    EXPECT_TRUE(logged("status=" + std::to_string(c.status)));
    if (!c.key) {
      EXPECT_EQ(screen->contentType(), VLPGAvatarInitialController::kCameraUnavailable);
      EXPECT_EQ(screen->errorTipView()->errorString(), "before");
      EXPECT_TRUE(VLSpeecher::delayedRequestsForTesting().empty());
      continue;
    }
    // The camera flag stays as it was.
    EXPECT_EQ(screen->contentType(),
              VLPGAvatarInitialController::kErrorShown | VLPGAvatarInitialController::kCameraUnavailable);
    EXPECT_EQ(screen->errorTipView()->errorString(), c.key);
    EXPECT_EQ(VLSpeecher::delayedRequestsForTesting(), (std::vector<VLSpeecher::DelayedRequest>{{c.key, 1.0}}));
  }
  // Lets any one-second request left by the table fall due, then discards what was spoken, so the
  // timing check below sees a single message.
  env.fastForwardBy(std::chrono::seconds(2));
  VLSpeecher::resetForTesting();
  screen->createFailed(1, false);
  // The two steps of 999 and 1 milliseconds add up to exactly one second, so speech that comes
  // early fails here and speech that comes late fails after the second step.
  env.fastForwardBy(std::chrono::milliseconds(999));
  EXPECT_TRUE(VLSpeecher::spokenStringsForTesting().empty());
  env.fastForwardBy(std::chrono::milliseconds(1));
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting(),
            (std::vector<std::string>{"LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912"}));
}

// The frame at the preview's size, its pixels as captured, mirrored when the
// own video is, corners rounded with radius 12.
TEST_F(InitialScreenTest, ThePictureIsTheFrameAtThePreviewsSizeMirroredAsTheOwnVideoIsWithRoundedCorners) {
  show(screen);
  auto plain = take(false);
  auto mirrored = take(true);
  ASSERT_TRUE(plain && mirrored);
  // One query for each picture shows that the setting is read when the picture is taken. A value
  // remembered from the first capture would leave the second one unmirrored.
  EXPECT_EQ(calls("IsMirrorMyVideo"), (std::vector<std::string>{"IsMirrorMyVideo 0", "IsMirrorMyVideo 0"}));
  ASSERT_EQ(plain->width, 496u);
  ASSERT_EQ(plain->height, 279u);
  ASSERT_EQ(mirrored->width, 496u);
  ASSERT_EQ(mirrored->height, 279u);
  // The middle row of 279, well away from the rounded corners. Columns 100 and 400 lie on either
  // side of the centre at 248, so each falls inside one half of the pattern.
  const std::uint32_t mid = 139;
  EXPECT_EQ(plain->pixelAt(100, mid), egret_controls::kCapturePatternLeft);
  EXPECT_EQ(plain->pixelAt(400, mid), egret_controls::kCapturePatternRight);
  EXPECT_EQ(mirrored->pixelAt(100, mid), egret_controls::kCapturePatternRight);
  // Mirroring sends column x to 495 - x, so 0 goes to 495 and 100 to 395. The corners match too,
  // because their rounding is symmetric. ASSERT ends the test at the first difference instead of
  // reporting thousands.
  for (std::uint32_t y = 0; y < 279; ++y)
    for (std::uint32_t x = 0; x < 496; ++x)
      ASSERT_EQ(mirrored->pixelAt(x, y), plain->pixelAt(495 - x, y)) << x << "," << y;
  // Outside each rounded corner transparent, inside opaque.
  for (auto [x, y] : {std::pair{0u, 0u}, {495u, 0u}, {0u, 278u}, {495u, 278u}, {2u, 2u}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    // The point 2,2 is the close case: the arc's centre is at 12,12, and even the nearest corner
    // of that pixel, 3,3, is about 12.7 away, which is more than the radius of 12.
    EXPECT_EQ(plain->pixelAt(x, y) & kOpaque, 0u);
  }
  // The pixels at 12 and 483 are the first ones past the curve on the straight edges, and 6,6 lies
  // inside the arc, at most about 8.5 from its centre.
  for (auto [x, y] : {std::pair{12u, 0u}, {0u, 12u}, {6u, 6u}, {483u, 278u}})
    EXPECT_EQ(plain->pixelAt(x, y) & kOpaque, kOpaque) << x << "," << y;
}

TEST_F(InitialScreenTest, ACameraFrameIsWrappedWithoutScalingItsPixelsFirst) {
  // The frame has the shape of the preview, as 64 by 36 times 7.75 is 496 by 279. Its colour edge
  // lands at column 248, so both samples below must show pure colours. The file has to be written
  // before it can be set as the camera's frame.
  ASSERT_TRUE(ImageIOWritePNG(halves(64, 36, 0x00FF00FF, 0xFF00FFFF), file("frame.png")));
  ASSERT_TRUE(egret_controls::setCameraFrame(kCameraID, file("frame.png")));
  show(screen);
  auto picture = take(false);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixelAt(100, 139), 0x00FF00FFu);
  EXPECT_EQ(picture->pixelAt(400, 139), 0xFF00FFFFu);
}

TEST_F(InitialScreenTest, AFailedCaptureOrOneWithoutAPictureIsSilent) {
  show(screen);
  // The two halves of failure: a refused capture that still supplies a picture, and an accepted
  // one that supplies none. Neither may reach the delegate, while the count of two captures proves
  // that both clicks got as far as the meeting.
  for (auto [answer, gives] : {std::pair{0, true}, {1, false}}) {
    egret_controls::setCaptureAnswer(answer, gives);
    screen->takePictureButton()->performClick();
  }
  EXPECT_TRUE(container->reports.empty());
  EXPECT_EQ(calls("CapturePreviewPicture").size(), 2u);
}

TEST_F(InitialScreenTest, EachButtonIsReportedFirstEvenWithoutADelegate) {
  show(screen);
  screen->takePictureButton()->performClick();
  screen->selectImageButton()->performClick();
  screen->buildAvatarButton()->performClick();
  EXPECT_EQ(container->reports, (std::vector<std::string>{"picture", "select", "build"}));
  // With the delegate gone the same three clicks are tracked again, giving six entries, while the
  // container stays at three reports. Tracking therefore does not depend on anyone listening.
  screen->setDelegate({});
  screen->takePictureButton()->performClick();
  screen->selectImageButton()->performClick();
  screen->buildAvatarButton()->performClick();
  auto tracked = calls("trackVideoAvatarClientInteraction");
  EXPECT_EQ(tracked,
            (std::vector<std::string>{
                "trackVideoAvatarClientInteraction 91 108 414", "trackVideoAvatarClientInteraction 91 108 415",
                "trackVideoAvatarClientInteraction 91 108 416", "trackVideoAvatarClientInteraction 91 108 414",
                "trackVideoAvatarClientInteraction 91 108 415", "trackVideoAvatarClientInteraction 91 108 416"}));
  EXPECT_EQ(container->reports.size(), 3u);
  EXPECT_EQ(screen->selectImageButton()->colorStyle(), 4);
  EXPECT_EQ(screen->buildAvatarButton()->colorStyle(), 1);
  EXPECT_EQ(screen->takePictureButton()->colorStyle(), 0);
}

// The device-status relay's camera events: status (3) and selection (15).
TEST_F(InitialScreenTest, ACameraEventStopsThePreviewAndClosesTheWindow) {
  for (int command : {3, 15}) {
    SCOPED_TRACE(command);
    // The event closes the window, so the second round has to bring it back before the screen is
    // shown.
    window->makeKeyAndOrderFront();
    show(screen);
    // Cleared after showing, so the single stop counted below belongs to the event.
    egret_controls::clearCalls();
    VLDeviceStatusHelper::shared()->onDeviceStatusChanged(command, 1, 0);
    EXPECT_EQ(calls("StopPreviewDevice").size(), 1u);
    EXPECT_FALSE(window->isVisible());
    hide(screen);
  }
}

TEST_F(InitialScreenTest, ACameraEventFromTheHostsThreadActsOnTheMainThreadWhileShown) {
  show(screen);
  std::thread host([] {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.onCameraSelectedChanged(); });
  });
  // Joining first makes sure the event has been posted. The window is still open at that point
  // because the work waits for the main thread, which handles it only in runUntilIdle().
  host.join();
  EXPECT_TRUE(window->isVisible());
  env.runUntilIdle();
  EXPECT_FALSE(window->isVisible());

  // Once hidden, a queued event finds it no longer a target.
  window->makeKeyAndOrderFront();
  show(screen);
  std::thread late([] {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.onCameraStatusChanged(0); });
  });
  late.join();
  // The order matters: the event is already queued when the screen is hidden, and only then is the
  // queue run. The target must be looked up at delivery, or this late event would close a window
  // that no longer shows the screen.
  hide(screen);
  env.runUntilIdle();
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
