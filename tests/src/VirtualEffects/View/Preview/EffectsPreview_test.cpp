/*
 * Tests the preview controller that a meeting uses on its virtual effects page: the rotate button,
 * the strip holding the key colour, and the mode in which a click on the picture picks that
 * colour. The fixture puts the controller in a simulated window over a faked meeting; a test sets
 * answers, acts through buttons or mouse events, then reads the recorded calls and the views.
 * Tests that watch the effects manager register a recording one in the router before showing the
 * window. Picking holds shared state (an event monitor, the manager's flag, the cursor), so
 * several tests check that it is given back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSScreen.h"
#include "CoreGraphics/CGWarpMouseCursorPosition.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "PreviewFixture.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsPreviewTestApi.h"

namespace {
using Calls = std::vector<std::string>;

// The effects manager as the preview sees it: answers a test sets, and the
// calls the preview makes.
class RecordingEffectsManager : public NSObject, public IVLVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override {}
  bool isVideoVBEnable() override { return vbEnable; }
  bool vbSettingIsUseSmartVB() override { return smart; }
  bool is3DAvatarOpened() override { return avatar; }
  bool isVBSettingEffective() override { return effective; }
  bool vbSettingIsUseBlur() override { return blur; }
  std::optional<NSColor> getVBReplaceColor() override { return replaceColor; }
  bool isPickingVBColor() override { return picking; }
  // Keeps the flag as well as logging the call, so isPickingVBColor() answers with what was last
  // set and a test can read or force picking directly.
  void setIsPickingVBColor(bool on) override {
    picking = on;
    calls.push_back(std::string("setIsPickingVBColor ") + (on ? "1" : "0"));
  }
  void refreshEffects() override { calls.push_back("refreshEffects"); }
  void reflectAllVirtualEffects() override { calls.push_back("reflectAllVirtualEffects"); }
  // The view's name goes into the entry, so a test can tell that the preview's own view was handed
  // over. The answer is false for switching on and off alike.
  bool enableGreenVB(bool enable, const std::shared_ptr<NSView>& view) override {
    calls.push_back(std::string("enableGreenVB ") + (enable ? "1 " : "0 ") + egret_controls::viewName(view.get()));
    return false;
  }
  void invalidateAllMakeup(const std::shared_ptr<NSView>& view) override {
    calls.push_back("invalidateAllMakeup " + egret_controls::viewName(view.get()));
  }

  // With these defaults a previewing controller shows the strip: backgrounds on, one in effect,
  // and neither smart keying, an avatar nor blur in the way. A test changes only what it is about.
  bool vbEnable = true, smart = false, avatar = false, effective = true, blur = false, picking = false;
  std::optional<NSColor> replaceColor = NSColor::withHex(0x00FF00, 0x00FF00);
  Calls calls;
};

// A view elsewhere in the window that counts the clicks it gets.
class ClickTarget : public NSView {
 public:
  using NSView::NSView;
  void mouseDown(const NSEvent&) override { ++clicks; }
  int clicks = 0;
};

// Sets up the faked meeting and a window with the preview in it. The window is not shown here,
// because tests first change answers or swap the manager and then call host.show() themselves.
class EffectsPreviewTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The id "cam" is the key under which later tests look up the kept rotation and supply a
    // camera frame.
    device_catalogue::load({{"cameras", {{{"id", "cam"}, {"name", "Front"}}}}});
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    app_controls::installMeetingWindowHooks();
    // Covers (300, 200) to (350, 250) in the window, well clear of the 200 x 100 preview, which
    // ends at (220, 130). A click on it is therefore always a click elsewhere.
    target->setFrame({{300, 200}, {50, 50}});
    host.window->contentView()->addSubview(target);
  }
  // Replaces the manager that the router hands out for this protocol. Tests that skip this call
  // run against the router's own manager and check the stored setting instead of recorded calls.
  void useRecordingManager() { VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(manager); }
  VLVEVideoPreviewController& c() { return *host.controller; }
  const void* preview() { return host.previewHandle(); }
  std::string previewName() { return egret_controls::viewName(preview()); }
  // A point of the preview, whose root sits at (20, 30) in the window.
  void mouse(NSEvent::Type type, NSPoint inPreview) {
    velt_testing::EffectsPreviewTestApi(host.controller).mouse(inPreview, type);
  }
  // Picks the calls that start with the prefix and keeps their order. Position 0 is the only match
  // allowed, so "ApplyRotation" finds "ApplyRotation 2" but would not find the word in the middle
  // of another entry.
  Calls meeting(const std::string& prefix) {
    Calls out;
    for (const auto& call : egret_controls::calls())
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
  }
  std::string label() { return c().rotateButton()->accessibilityLabel(); }
  // Names the cursor of each rect and marks one that does not span the whole view with " (part)".
  // Comparing with a single plain name thus also proves that there is one rect and that it fills
  // the view.
  std::vector<std::string> cursors() {
    std::vector<std::string> out;
    for (const auto& r : c().view()->cursorRects())
      out.push_back(r.cursor->name() + (r.rect == c().view()->bounds() ? "" : " (part)"));
    return out;
  }

  std::shared_ptr<RecordingEffectsManager> manager = std::make_shared<RecordingEffectsManager>();
  // Declared after the manager and so destroyed before it. A controller released while picking
  // still has a manager to clear the flag on.
  PreviewWindow<VLVEVideoPreviewController> host;
  std::shared_ptr<ClickTarget> target = std::make_shared<ClickTarget>();
};

// Reads the view tree as it was built, without showing the window, so none of these values come
// from a later update.
TEST_F(EffectsPreviewTest, TheOverlaysAreBuiltAsTheKitAsks) {
  auto root = std::dynamic_pointer_cast<VLVEEventHandlingView>(c().view());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->delegate(), std::dynamic_pointer_cast<VLVEEventHandlingViewDelegate>(host.controller));
  EXPECT_EQ(root->layer().cornerRadius, 12);
  EXPECT_EQ(root->vlBackgroundColor(), NSColor::blackColor());
  auto rotate = c().rotateButton();
  auto strip = c().pickColorBgView();
  auto hint = c().pickColorLabel();
  auto swatch = c().pickColorButton();
  // The order matters as well as the members: later siblings draw over earlier ones, so the
  // picture has to come first for the button and the strip to lie on top of it.
  EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<NSView>>{c().videoPreview(), rotate, strip}));
  EXPECT_EQ(strip->subviews(), (std::vector<std::shared_ptr<NSView>>{hint, swatch}));

  // Key code 49 is the space bar, which the rotation test below presses in place of one click.
  EXPECT_EQ(rotate->clickKeys(), std::vector<std::uint16_t>{49});
  // Only the sum of the four margins is pinned down, not how it is shared among the sides.
  EXPECT_EQ(rotate->topMargin() + rotate->bottomMargin() + rotate->leftMargin() + rotate->rightMargin(), 16);
  EXPECT_EQ(rotate->backgroundColor(), NSColor::colorWithWhite(0, 0.6));
  EXPECT_EQ(rotate->hoverBackgroundColor(), NSColor::colorWithWhite(0, 0.69));
  EXPECT_EQ(rotate->pressBackgroundColor(), NSColor::colorWithWhite(0, 0.78));
  EXPECT_EQ(rotate->toolTip(), "LN_Rotate90_24559");
  EXPECT_EQ(rotate->imagePosition(), 1);
  EXPECT_EQ(rotate->autoresizingMask(), 9u);
  ASSERT_TRUE(rotate->image());
  EXPECT_EQ(rotate->image()->name(), "NewUI_VideoRotateNoMirror");
  EXPECT_EQ(rotate->radius(), 6);
  EXPECT_EQ(rotate->buttonStyle(), 1);

  EXPECT_EQ(strip->vlBackgroundColor(), NSColor::colorWithWhite(0, 0.6));
  EXPECT_EQ(hint->stringValue(), "Manually pick the color of the background if the detected color is not accurate.");
  EXPECT_EQ(hint->font(), fontWithTypograph(8, false));
  EXPECT_EQ(hint->textColor(), StarlingColor::vlWhiteColor());

  EXPECT_EQ(swatch->bezelStyle(), NSBezelStyle::SmallSquare);
  EXPECT_EQ(swatch->buttonType(), NSButtonType::MomentaryPushIn);
  EXPECT_TRUE(swatch->isBordered());
  EXPECT_EQ(swatch->title(), "");
  EXPECT_EQ(swatch->borderWidth(), 3);
  EXPECT_EQ(swatch->borderColor(), StarlingColor::vlWhiteColor());
  EXPECT_EQ(swatch->radius(), 4);
  EXPECT_FALSE(swatch->needIcon());
  EXPECT_EQ(swatch->backgroundColor(), StarlingColor::vlBlackColor());
  EXPECT_EQ(swatch->helpString(), "LN_Setting_VB_DetectsColorTip_NewIM");
  // Hovering redraws the swatch.
  swatch->setNeedsDisplay(false);
  // The flag was lowered just before, so it can only be up afterwards if the hover raised it.
  swatch->mouseEntered(NSEvent::mouse(NSEvent::Type::MouseEntered, {}));
  EXPECT_TRUE(swatch->needsDisplay());
  // Rotate button, strip, hint and swatch are placed by constraints on their parents.
  EXPECT_EQ(root->constraints().size(), 4u + 2u + 3u);
  EXPECT_EQ(strip->constraints().size(), 3u + 5u);
}

// Goes through the conditions for showing the strip. The first four rows switch the alpha mask on,
// which in the fifth is enough to show the strip even over blur, so each of the four proves that
// its one condition hides it regardless. The last three have no mask, cut-out or immersive scene,
// and there the background itself decides.
TEST_F(EffectsPreviewTest, TheStripShowsOnlyWhileTheBackgroundIsKeyedByColour) {
  useRecordingManager();
  auto& facts = app_controls::meetingWindowFacts();
  struct Row {
    const char* name;
    bool previewing, vbEnable, smart, avatar, alphaMask, cutout, immersive, effective, blur, shown;
  } rows[] = {
      {"not previewing", false, true, false, false, true, false, false, true, false, false},
      {"backgrounds off", true, false, false, false, true, false, false, true, false, false},
      {"smart keying", true, true, true, false, true, false, false, true, false, false},
      {"an avatar", true, true, false, true, true, false, false, true, false, false},
      {"alpha mask over blur", true, true, false, false, true, false, false, true, true, true},
      {"cut out, nothing set", true, true, false, false, false, true, false, false, false, true},
      {"immersive", true, true, false, false, false, false, true, false, true, true},
      {"an image keyed by colour", true, true, false, false, false, false, false, true, false, true},
      {"blur", true, true, false, false, false, false, false, true, true, false},
      {"no background", true, true, false, false, false, false, false, false, false, false},
  };
  host.show();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    c().setPreviewing(r.previewing);
    manager->vbEnable = r.vbEnable, manager->smart = r.smart, manager->avatar = r.avatar;
    manager->effective = r.effective, manager->blur = r.blur;
    // The facts begin with the immersive flag, while the table lists it after the other two, so
    // the values are reordered here.
    facts = {r.immersive, r.alphaMask, r.cutout};
    auto swatch = c().pickColorButton();
    // White differs from the manager's green, so a swatch that is still white was left alone by
    // updateView(). The display flag is lowered for the same reason.
    swatch->setBackgroundColor(NSColor::whiteColor());
    swatch->setNeedsDisplay(false);
    c().updateView();
    EXPECT_EQ(!c().pickColorBgView()->isHidden(), r.shown);
    EXPECT_EQ(swatch->backgroundColor(), r.shown ? manager->replaceColor : NSColor::whiteColor());
    EXPECT_EQ(swatch->needsDisplay(), r.shown);
  }
}

// A full circle of four turns. Each must reach the view, the store kept per camera and the spoken
// label, and the fourth must come back to 0 and not go on to 4.
TEST_F(EffectsPreviewTest, EachRotateClickTurnsAQuarterAndIsKeptForTheCamera) {
  host.show();
  EXPECT_EQ(label(), "LN_Rotate90_24559, current 0°");
  EXPECT_EQ(app_controls::videoAuthorizationChecks(), 1);
  const char* labels[] = {", current 90°", ", current 180°", ", current 270°", ", current 0°"};
  for (std::int32_t step : {1, 2, 3, 0}) {
    SCOPED_TRACE(step);
    if (step == 2)
      c().rotateButton()->keyDown(NSEvent::keyDown(49));  // Space clicks it too
    else
      c().rotateButton()->performClick();
    EXPECT_EQ(meeting("ApplyRotation").back(), "ApplyRotation " + std::to_string(step));
    EXPECT_EQ(egret_controls::cameraRotation("cam"), step);
    // The labels start at the first turn, so step 1 reads entry 0 (90°) and step 3 entry 2 (270°).
    // Step 0 is the last turn and reads entry 3.
    EXPECT_EQ(label(), std::string("LN_Rotate90_24559") + labels[step == 0 ? 3 : step - 1]);
  }
  EXPECT_EQ(meeting("SaveCameraRotation"),
            (Calls{"SaveCameraRotation \"cam\" 1 in session 1", "SaveCameraRotation \"cam\" 2 in session 1",
                   "SaveCameraRotation \"cam\" 3 in session 1", "SaveCameraRotation \"cam\" 0 in session 1"}));
  int tracked = 0;
  // Adds one for an event only if all the listed fields match, so 4 means that the turn made with
  // the keyboard was tracked just like the three clicks.
  for (const auto& e : app_controls::tracker()->events())
    tracked += e["method"] == "trackSettingInteractionWithSource" && e["source"] == 0 && e["feature"] == 6 &&
               e["location"] == 46 && e["name"] == 116 && e["context"].is_null();
  EXPECT_EQ(tracked, 4);
}

// The next turn is one more than the reported one up to 3, and otherwise 0: 2 gives 3, while 3, 4
// and 7 give 0. A value above 3 names no quarter turn, so the label then leaves out its "current"
// part.
TEST_F(EffectsPreviewTest, ReportedRotationsPastAQuarterTurnGoBackToNone) {
  host.show();
  struct Row {
    std::uint32_t reported, next;
    const char* label;
  } rows[] = {{2, 3, "LN_Rotate90_24559, current 180°"},
              {3, 0, "LN_Rotate90_24559, current 270°"},
              {4, 0, "LN_Rotate90_24559"},
              {7, 0, "LN_Rotate90_24559"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.reported);
    // Reported anew for each row, because the click in the row before has applied a rotation of
    // its own.
    egret_controls::setViewRotation(preview(), r.reported);
    EXPECT_EQ(c().currentAXRotateString(), r.label);
    c().rotateButton()->performClick();
    EXPECT_EQ(meeting("ApplyRotation").back(), "ApplyRotation " + std::to_string(r.next));
  }
}

TEST_F(EffectsPreviewTest, RotationGoesToTheStartedSessionAndAnUnknownCameraKeepsNothing) {
  // With no cameras listed, the lookup by view finds no id to keep a rotation under.
  device_catalogue::load({{"cameras", nlohmann::json::array()}});
  host.show();
  // The preview was started in session 1; from here on the current session is 2, so the log shows
  // which of the two each call went to.
  egret_controls::newCurrentSession();
  egret_controls::clearCalls();
  c().rotateButton()->performClick();
  // The turn on the started session; the label reads the current one.
  auto name = previewName();
  // The view reported 0, hence the turn to 1. The camera is asked for after the turn, and no
  // SaveCameraRotation follows since there is no id to save it for.
  EXPECT_EQ(egret_controls::calls(),
            (Calls{"GetViewRotation " + name + " in session 1", "ApplyRotation 1",
                   "GetCameraDeviceIdByView " + name + " in session 1", "GetViewRotation " + name + " in session 2"}));
  // Without the interface the click is tracked and turns nothing; the label is bare.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  egret_controls::clearCalls();
  c().rotateButton()->performClick();
  EXPECT_TRUE(egret_controls::calls().empty());
  EXPECT_EQ(c().currentAXRotateString(), "LN_Rotate90_24559");
  // One event for each of the two clicks, so tracking does not depend on the video interface being
  // there.
  EXPECT_EQ(app_controls::tracker()->events().size(), 2u);
}

TEST_F(EffectsPreviewTest, TheRotateButtonFollowsTheMirrorAndShowsOnlyWhilePreviewing) {
  host.show();
  auto rotate = c().rotateButton();
  EXPECT_FALSE(rotate->isHidden());
  egret_controls::setAnswer("IsMirrorMyVideoEnabled", 1);
  c().updateView();
  EXPECT_EQ(rotate->image()->name(), "NewUI_VideoRotateMirror");
  c().setPreviewing(false);  // redraws idle
  EXPECT_TRUE(rotate->isHidden());
  // The mirror is off again, yet the mirrored image is expected below: the new answer cannot be
  // read without the interface, and the button must not change on a guess.
  egret_controls::setAnswer("IsMirrorMyVideoEnabled", 0);
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  c().updateView();  // out of reach: left as it was
  EXPECT_EQ(rotate->image()->name(), "NewUI_VideoRotateMirror");
  EXPECT_TRUE(rotate->isHidden());
}

TEST_F(EffectsPreviewTest, PickModeIsEnteredOnceAndPointsAtThePreview) {
  useRecordingManager();
  host.show();
  // Drops whatever showing the window caused, so the list compared below holds only the effect of
  // the two clicks.
  manager->calls.clear();
  c().pickColorButton()->performClick();
  c().pickColorButton()->performClick();  // already picking
  auto name = previewName();
  // The order is part of the check: the flag is set before the effects are refreshed, and keying
  // is switched off and then on again before the makeup is invalidated. A second round from the
  // second click would double the list.
  EXPECT_EQ(manager->calls, (Calls{"setIsPickingVBColor 1", "refreshEffects", "enableGreenVB 0 " + name,
                                   "enableGreenVB 1 " + name, "invalidateAllMakeup " + name}));
  EXPECT_EQ(meeting("setVideoPickColorEnabled"), Calls{"setVideoPickColorEnabled 1"});
  EXPECT_EQ(NSEventMonitoringCenter::monitorIDs().size(), 1u);
  // The controller has to remember the id of the one monitor that was installed, as that is what
  // lets it remove the monitor when picking ends.
  EXPECT_EQ(c().localEventMonitorID(), NSEventMonitoringCenter::monitorIDs().front());
  EXPECT_EQ(cursors(), Calls{"crosshair"});
  // The middle of the preview, (120, 80) on the screen, in display points from the top.
  EXPECT_EQ(CGWarpedPositionsForTesting(), (std::vector<CGPoint>{{120, 900 - 80}}));
}

TEST_F(EffectsPreviewTest, AClickOnThePictureTakesItsColourFromTheTopLeft) {
  // A 20 x 10 camera frame, grey but for the pixel a click at (30, 20) of
  // the 200 x 100 preview lands on: (3, 8) counted from the top left.
  ImageIOBitmap frame{20, 10, std::vector<std::uint8_t>(20 * 10 * 4, 90)};
  // Row 8, column 3, four bytes a pixel: (8 * 20 + 3) * 4 = 652. The click at x 30 of 200 falls in
  // column 3 of 20, and y 20 from the bottom is 80 of 100 from the top, which is row 8 of 10.
  auto at = (8 * 20 + 3) * 4;
  frame.rgba[at] = 200, frame.rgba[at + 1] = 10, frame.rgba[at + 2] = 20, frame.rgba[at + 3] = 255;
  auto file = (env.tempDirectory() / "frame.png").string();
  ASSERT_TRUE(ImageIOWritePNG(frame, file));
  ASSERT_TRUE(egret_controls::setCameraFrame("cam", file));
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  BskVideoBkgndSetting image;
  image.bkg_type_ = 1;
  image.path_ = "/backgrounds/beach.jpg";
  image.is_smart_ = true;
  egret_controls::setBackgroundSetting(image);
  host.show();
  ASSERT_TRUE(c().pickColorBgView()->isHidden());  // smart keying

  c().pickColorButton()->performClick();
  mouse(NSEvent::Type::MouseMoved, {-40, 10});  // the pointer leaves: still picking
  EXPECT_EQ(c().localEventMonitorID().has_value(), true);
  // Forgets the call that switched picking on, so the only setVideoPickColorEnabled seen below is
  // the one that switches it off.
  egret_controls::clearCalls();
  mouse(NSEvent::Type::LeftMouseDown, {30, 20});
  // View coordinates count up from the bottom and the picture is read from the top, so y 20 is
  // passed on as 100 - 20 = 80.
  EXPECT_EQ(meeting("GetPickColor"), Calls{"GetPickColor " + previewName() + " 30 80"});
  auto stored = egret_controls::backgroundSetting();
  // A picked colour replaces smart keying, while the background image stays the one that was set.
  EXPECT_FALSE(stored.is_smart_);
  EXPECT_EQ(stored.path_.str(), "/backgrounds/beach.jpg");
  EXPECT_EQ((std::vector<int>{stored.color_r_, stored.color_g_, stored.color_b_, stored.color_a_}),
            (std::vector<int>{200, 10, 20, 255}));
  EXPECT_EQ(meeting("setVideoPickColorEnabled"), Calls{"setVideoPickColorEnabled 0"});
  // The strip now shows, with the colour taken; picking is over.
  EXPECT_FALSE(c().pickColorBgView()->isHidden());
  EXPECT_EQ(c().pickColorButton()->backgroundColor(), NSColor::withHex(0xC80A14, 0xC80A14, 1.0));
  EXPECT_FALSE(VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>()->isPickingVBColor());
  EXPECT_FALSE(c().localEventMonitorID());
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  EXPECT_EQ(cursors(), Calls{"arrow"});
  EXPECT_EQ(target->clicks, 0);
}

TEST_F(EffectsPreviewTest, AKeyColourOfNoColourShowsBlack) {
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  BskVideoBkgndSetting image;
  image.bkg_type_ = 1;
  image.path_ = "/backgrounds/beach.jpg";
  image.is_smart_ = false;
  // Only the alpha is given; the colour parts keep their defaults, and the swatch is expected to
  // come out plain black.
  image.color_a_ = 255;
  egret_controls::setBackgroundSetting(image);
  host.show();
  EXPECT_FALSE(c().pickColorBgView()->isHidden());
  EXPECT_EQ(c().pickColorButton()->backgroundColor(), NSColor::blackColor());
}

TEST_F(EffectsPreviewTest, AClickElsewhereCancelsAndStillReachesItsTarget) {
  useRecordingManager();
  host.show();
  c().pickColorButton()->performClick();
  manager->calls.clear();
  egret_controls::clearCalls();
  // The preview's origin is at (20, 30), so this is (320, 220) in the window, inside the target.
  mouse(NSEvent::Type::LeftMouseDown, {300, 190});  // on the target, outside the preview
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(manager->calls, (Calls{"setIsPickingVBColor 0", "refreshEffects", "reflectAllVirtualEffects"}));
  EXPECT_EQ(meeting("setVideoPickColorEnabled"), Calls{"setVideoPickColorEnabled 0"});
  // Cancelling must not write a background setting, or a click elsewhere would change the key
  // colour.
  EXPECT_TRUE(meeting("SetVideoBkgndSetting").empty());
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  EXPECT_EQ(cursors(), Calls{"arrow"});
  // A right click elsewhere cancels as well.
  c().pickColorButton()->performClick();
  mouse(NSEvent::Type::RightMouseDown, {-10, -10});
  EXPECT_FALSE(manager->picking);
}

TEST_F(EffectsPreviewTest, TheRootViewAnswersClicksItWasHandedWhilePicking) {
  useRecordingManager();
  host.show();
  auto root = std::dynamic_pointer_cast<VLVEEventHandlingView>(c().view());
  // In window coordinates, to the lower left of the preview's origin at (20, 30). The delegate
  // method is called directly, so the event monitor plays no part here.
  auto outside = NSEvent::mouse(NSEvent::Type::LeftMouseDown, {5, 5});
  EXPECT_FALSE(c().eventHandlingView(*root, outside));  // not picking: the view handles it
  c().pickColorButton()->performClick();
  manager->calls.clear();
  EXPECT_TRUE(c().eventHandlingView(*root, outside));  // taken, and nothing else
  EXPECT_TRUE(manager->picking);
  EXPECT_TRUE(manager->calls.empty());
}

TEST_F(EffectsPreviewTest, AppearingAndDisappearingLeavePickModeQuietly) {
  useRecordingManager();
  int closed = 0;
  // Counts only notifications posted without an object. The block refers to a local variable, so
  // the observer has to be removed before the test returns.
  NSNotificationCenter::defaultCenter().addObserver(this, "kVBSettingPreviewClosed", nullptr,
                                                    [&](const NSNotification& n) { closed += n.object == nullptr; });
  host.show();
  c().pickColorButton()->performClick();
  // From here on an entry for setVideoPickColorEnabled could only come from leaving the page, and
  // there must be none.
  egret_controls::clearCalls();
  host.hide();
  EXPECT_FALSE(manager->picking);
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  EXPECT_TRUE(meeting("setVideoPickColorEnabled").empty());
  EXPECT_EQ(closed, 1);
  // Picking left on by someone else ends at the next appearance, as quietly.
  manager->picking = true;
  host.show();
  EXPECT_FALSE(manager->picking);
  EXPECT_TRUE(meeting("setVideoPickColorEnabled").empty());
  NSNotificationCenter::defaultCenter().removeObserver(this, "kVBSettingPreviewClosed");
}

TEST_F(EffectsPreviewTest, WithoutAScreenPickModeStartsWithoutMovingThePointer) {
  useRecordingManager();
  // Without a screen there is no height to turn the preview's middle into a display point, so the
  // pointer stays put while the rest of picking starts as usual.
  NSScreen::setScreensForTesting({});
  host.show();
  c().pickColorButton()->performClick();
  EXPECT_TRUE(manager->picking);
  EXPECT_TRUE(CGWarpedPositionsForTesting().empty());
  EXPECT_EQ(NSEventMonitoringCenter::monitorIDs().size(), 1u);
}

TEST_F(EffectsPreviewTest, ReleasedWhilePickingItTakesItsMonitorAndFlagAlong) {
  useRecordingManager();
  host.show();
  c().pickColorButton()->performClick();
  ASSERT_TRUE(manager->picking);
  // Drops the window fixture's hold on the controller in the middle of picking. A monitor left
  // behind would go on receiving events for an object that no longer exists.
  host.controller.reset();
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  EXPECT_FALSE(manager->picking);
  // A click after it is gone reaches its target untouched.
  NSApplication::shared().sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, {310, 210}), host.window);
  EXPECT_EQ(target->clicks, 1);
}

TEST_F(EffectsPreviewTest, AKeyColourWrittenWithoutARenderKeepsTheColour) {
  host.show();
  BskVideoBkgndSetting keyed;
  keyed.bkg_type_ = 1;
  keyed.is_smart_ = true;
  keyed.color_g_ = 200;
  egret_controls::setBackgroundSetting(keyed);
  // A view that shows no camera picture, so no colour can be read from it. Smart keying is still
  // switched off and the green of 200 is written back as it was.
  auto elsewhere = std::make_shared<NSView>(NSRect{{0, 0}, {10, 10}});
  c().updateSharingDocGreenVBColorPosition({1, 1}, *elsewhere);
  auto stored = egret_controls::backgroundSetting();
  EXPECT_FALSE(stored.is_smart_);
  EXPECT_EQ(stored.color_g_, 200);
  EXPECT_TRUE(env.logContains("-[VLVEVideoPreviewController updateSharingDocGreenVBColorPosition:forView:]"));
}
}  // namespace
