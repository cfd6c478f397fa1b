/*
 * Tests the effects-page preview of the main process, which reaches cameras, rendering and the
 * background setting through a simulated service and tells the meetings about picking over an
 * event bus. The fixture starts the service, takes the main effects manager from the router and
 * places the preview in a window. Tests change the service's answers or take one of its interfaces
 * away, act on the buttons or the picture, and then compare service calls, bus messages, the
 * stored configuration and the views. Rows that need a fresh start build a window of their own.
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
#include "CoreGraphics/CGWarpMouseCursorPosition.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "Kestrel/VLXProcEventBus.h"
#include "PreviewFixture.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "ps/Controls.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsPreviewTestApi.h"

namespace {
using Calls = std::vector<std::string>;

// A view elsewhere in the window that counts the clicks it gets.
class ClickTarget : public NSView {
 public:
  using NSView::NSView;
  void mouseDown(const NSEvent&) override { ++clicks; }
  int clicks = 0;
};

// The main process's effects-page preview over the simulated service, with
// the main effects manager; one camera, "cam", keyed by colour is allowed.
class MainEffectsPreviewTest : public VeltModuleTest {
 protected:
  // The service has to be installed and its app created before the rest, since the calls after it
  // set the service's answers. The two answers set here, no avatar and backgrounds on, are what
  // the strip needs in order to show.
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
    ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
    ps_controls::setCameras({{"cam", "FaceTime HD", ""}});
    ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);
    ps_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
    manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
    // Messages are kept only while recording is on, and bus() reads them from there.
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    target->setFrame({{300, 200}, {50, 50}});
    host.window->contentView()->addSubview(target);
  }
  VLSTVirtualEffectsVideoPreviewController& c() { return *host.controller; }
  // A point of the preview, whose root sits at (20, 30) in the window.
  void mouse(NSEvent::Type type, NSPoint inPreview) {
    velt_testing::EffectsPreviewTestApi(host.controller).mouse(inPreview, type);
  }
  // What the meeting processes were told of picking.
  Calls bus() {
    Calls out;
    for (const auto& p : VLXProcEventBus::fromPTBus()->publishedForTesting())
      if (p.path == "meeting/video/set-pick-color-enabled") out.push_back(p.payload.dump());
    return out;
  }
  // Writes a whole configuration for scene 1, replacing the one before. smart becomes the
  // greenScreen number 1 or 0, and a colour left out is all zeros.
  static void setBackground(std::int32_t type, const std::string& path, bool smart, ps::PSColor colour = {}) {
    ps::PSVBConfig config;
    config.type = type;
    config.path = path;
    config.greenScreen = smart ? 1 : 0;
    config.pickColor.color = colour;
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoBkgndConfig()->SetVBConfig(1, config);
  }
  // Reads back the same scene that setBackground() writes, through the same interface, so it needs
  // the background configuration to be available.
  static ps::PSVBConfig stored() {
    return VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoBkgndConfig()->GetVBConfig(1, nullptr);
  }
  // A value a meeting process publishes, as the main manager hears it.
  void meetingPublishes(const std::string& key, bool value) {
    VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/" + key, {{"value", value}});
    // The value arrives through the event loop, so it is run until nothing is pending; otherwise
    // the next check could still see the old value.
    env.runUntilIdle();
  }
  std::string label() { return c().rotateButton()->accessibilityLabel(); }
  // Takes the rect added last, or "none" if the view has no cursor rects, so an empty list fails a
  // comparison instead of being read past its end.
  std::string cursor() {
    const auto& rects = c().view()->cursorRects();
    return rects.empty() ? "none" : rects.back().cursor->name();
  }
  bool picking() { return manager->isPickingVBColor(); }

  // Taken from the router in SetUp(), so it is empty until then. It is declared before the window
  // and therefore outlives the fixture's hold on the controller.
  std::shared_ptr<IVLSTVirtualEffectsMgr> manager;
  PreviewWindow<VLSTVirtualEffectsVideoPreviewController> host;
  std::shared_ptr<ClickTarget> target = std::make_shared<ClickTarget>();
};

// The first four rows have the meeting's alpha mask on, which alone shows the strip over blur in
// the fifth, so each of them proves that its own condition wins over the mask. In the last three
// no meeting value is set, and the type decides: an image shows the strip, blur and no background
// hide it.
TEST_F(MainEffectsPreviewTest, TheStripFollowsTheServiceAndTheMeetingsAnswers) {
  struct Row {
    const char* name;
    bool previewing, vbEnable, smart, avatar;
    std::int32_t type;  // 0 none, 1 image, 3 blur
    bool alphaMask, cutout, immersive, shown;
  } rows[] = {
      {"not previewing", false, true, false, false, 1, true, false, false, false},
      {"backgrounds off", true, false, false, false, 1, true, false, false, false},
      {"smart keying", true, true, true, false, 1, true, false, false, false},
      {"an avatar", true, true, false, true, 1, true, false, false, false},
      {"the meeting's alpha mask over blur", true, true, false, false, 3, true, false, false, true},
      {"cut out, no background", true, true, false, false, 0, false, true, false, true},
      {"immersive over blur", true, true, false, false, 3, false, false, true, true},
      {"an image keyed by colour", true, true, false, false, 1, false, false, false, true},
      {"blur", true, true, false, false, 3, false, false, false, false},
      {"no background", true, true, false, false, 0, false, false, false, false},
  };
  host.show();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    c().setPreviewing(r.previewing);
    ps_controls::setAnswer("IsVideoVirtualBkgndEnabled", r.vbEnable);
    ps_controls::setAnswer("Is3DAvatarEffectOpened", r.avatar);
    // Only an image has a path. The green of 200 is 0xC8, which is the colour the swatch must take
    // below when the strip shows.
    setBackground(r.type, r.type == 1 ? "/backgrounds/beach.jpg" : "", r.smart, {0, 200, 0, 255});
    meetingPublishes("enable-alpha-mask", r.alphaMask);
    meetingPublishes("cutout", r.cutout);
    meetingPublishes("immersive-disable", r.immersive);
    auto swatch = c().pickColorButton();
    // White is never the stored colour, so a swatch still white afterwards was not touched by the
    // update.
    swatch->setBackgroundColor(NSColor::whiteColor());
    c().updateView();
    EXPECT_EQ(!c().pickColorBgView()->isHidden(), r.shown);
    EXPECT_EQ(swatch->backgroundColor(), r.shown ? NSColor::withHex(0x00C800, 0x00C800, 1.0) : NSColor::whiteColor());
  }
}

TEST_F(MainEffectsPreviewTest, EachRotateClickTurnsThePreviewedCameraAndIsKeptForIt) {
  host.show();
  EXPECT_EQ(label(), "LN_Rotate90_24559, current 0°");
  EXPECT_EQ(app_controls::videoAuthorizationChecks(), 1);
  const char* labels[] = {", current 90°", ", current 180°", ", current 270°", ", current 0°"};
  for (std::int32_t step : {1, 2, 3, 0}) {
    SCOPED_TRACE(step);
    // Cleared before each click, so the comparisons below also prove that one click makes one turn
    // and one store call, not more.
    ps_controls::clearEvents();
    c().rotateButton()->performClick();
    EXPECT_EQ(serviceCalls("ApplyRotationAction"), Calls{"ApplyRotationAction cam " + std::to_string(step)});
    EXPECT_EQ(serviceCalls("SetVideoCameraRotationAction"),
              Calls{"SetVideoCameraRotationAction \"cam\" " + std::to_string(step)});
    EXPECT_EQ(ps_controls::cameraRotation("cam"), step);
    // Step 1 reads entry 0 (90°) and step 3 entry 2 (270°); step 0 closes the circle and reads
    // entry 3.
    EXPECT_EQ(label(), std::string("LN_Rotate90_24559") + labels[step == 0 ? 3 : step - 1]);
  }
  int tracked = 0;
  for (const auto& e : app_controls::tracker()->events())
    tracked += e["method"] == "trackSettingInteractionWithSource" && e["name"] == 116;
  EXPECT_EQ(tracked, 4);
}

// A rotation of 2 goes on to 3, and 3 wraps to 0. The service's number is signed, so besides 7 a
// negative value is tried as well: neither names a quarter turn, so the label stays bare and the
// click sets 0.
TEST_F(MainEffectsPreviewTest, RotationsTheCameraReportsOutsideAQuarterTurnGoBackToNone) {
  host.show();
  struct Row {
    std::int32_t reported, next;
    const char* label;
  } rows[] = {{2, 3, "LN_Rotate90_24559, current 180°"},
              {3, 0, "LN_Rotate90_24559, current 270°"},
              {7, 0, "LN_Rotate90_24559"},
              {-1, 0, "LN_Rotate90_24559"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.reported);
    ps_controls::setCameraRotation("cam", r.reported);
    EXPECT_EQ(c().currentAXRotateString(), r.label);
    c().rotateButton()->performClick();
    EXPECT_EQ(ps_controls::cameraRotation("cam"), r.next);
  }
}

// Each row takes something away between the click and the camera. A turn needs a camera
// controller; keeping it also needs a camera id and the video configuration. Without an id the
// preview still turns but stores nothing, and without the camera manager it does neither.
TEST_F(MainEffectsPreviewTest, TheCameraIsFoundThroughTheRenderAndKeptOnlyWhenNamedAndConfigured) {
  struct Row {
    const char* name;
    bool cameraAtStart;       // else the render starts with no camera and "usb" is listed after
    const char* unavailable;  // an interface the service lacks after the start
    Calls turned;             // the controller's rotation and the per-camera store
    const char* foundID;      // the id handed out, "keep" when left untouched
    const char* label;        // read afterwards
  } rows[] = {
      {"the render's camera",
       true,
       nullptr,
       {"ApplyRotationAction cam 1", "SetVideoCameraRotationAction \"cam\" 1"},
       "cam",
       "LN_Rotate90_24559, current 90°"},
      {"no camera feeds the render: scene 1's",
       false,
       nullptr,
       {"ApplyRotationAction usb 1"},
       "",
       "LN_Rotate90_24559, current 90°"},
      {"no video configuration",
       true,
       "IPSVideoConfig",
       {"ApplyRotationAction cam 1"},
       "cam",
       "LN_Rotate90_24559, current 90°"},
      {"no camera manager", true, "IPSVideoDeviceMgr", {}, "keep", "LN_Rotate90_24559"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ps_controls::setCameras(r.cameraAtStart ? std::vector<ps::PSVideoDevice>{{"cam", "FaceTime HD", ""}}
                                            : std::vector<ps::PSVideoDevice>{});
    // A new window for each row, because the camera list at the moment the preview starts decides
    // what feeds its render.
    PreviewWindow<VLSTVirtualEffectsVideoPreviewController> h;
    h.show();
    if (!r.cameraAtStart) ps_controls::setCameras({{"usb", "USB Camera", ""}});
    if (r.unavailable) ps_controls::setInterfaceAvailable(r.unavailable, false);
    ps_controls::clearEvents();
    h.controller->rotateButton()->performClick();
    auto turned = serviceCalls("ApplyRotationAction");
    for (const auto& stored : serviceCalls("SetVideoCameraRotationAction")) turned.push_back(stored);
    EXPECT_EQ(turned, r.turned);
    EXPECT_EQ(h.controller->currentAXRotateString(), r.label);
    // The starting text tells two outcomes apart: an empty id means that the lookup ran and found
    // no name, while "keep" means that it stopped before writing anything.
    Bsk::CStringT<char> found("keep");
    h.controller->previewBackend().previewDeviceController(*h.controller->videoPreview(), &found);
    EXPECT_EQ(found.str(), r.foundID);
    if (r.unavailable) ps_controls::setInterfaceAvailable(r.unavailable, true);
    // The simulated camera holds its rotation beyond the window, so it is put back to 0 for the
    // next row, which again expects a turn to 1.
    ps_controls::setCameraRotation("cam", 0);
    h.hide();
  }
}

TEST_F(MainEffectsPreviewTest, TheRotateButtonFollowsTheMirrorOfSceneOne) {
  host.show();
  auto rotate = c().rotateButton();
  auto* config = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig();
  config->EnableMirrorMyVideo(1, true);
  c().updateView();
  EXPECT_EQ(rotate->image()->name(), "NewUI_VideoRotateMirror");
  EXPECT_FALSE(rotate->isHidden());
  c().setPreviewing(false);
  EXPECT_TRUE(rotate->isHidden());
  // The setting is changed while the interface can still be had. The preview then cannot read it,
  // so both the mirrored image and the hidden state stay, even though previewing is on again.
  config->EnableMirrorMyVideo(1, false);
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  c().setPreviewing(true);  // without the configuration: left as it was
  EXPECT_EQ(rotate->image()->name(), "NewUI_VideoRotateMirror");
  EXPECT_TRUE(rotate->isHidden());
}

TEST_F(MainEffectsPreviewTest, PickingTellsTheMeetingsAndAClickOnThePictureTakesTheColourUnderIt) {
  // A 20 x 10 camera frame, grey but for the pixel a click at (30, 20) of
  // the 200 x 100 preview lands on: (3, 8) counted from the top left.
  ImageIOBitmap frame{20, 10, std::vector<std::uint8_t>(20 * 10 * 4, 90)};
  // (8 * 20 + 3) * 4 = 652, the first byte of the pixel in column 3 of row 8. Its red of 200 sets
  // it apart from the grey of 90 around it, so a read at the wrong height or column shows up in
  // the stored colour.
  auto at = (8 * 20 + 3) * 4;
  frame.rgba[at] = 200, frame.rgba[at + 1] = 10, frame.rgba[at + 2] = 20, frame.rgba[at + 3] = 255;
  auto file = (env.tempDirectory() / "frame.png").string();
  ASSERT_TRUE(ImageIOWritePNG(frame, file));
  ASSERT_TRUE(ps_controls::setCameraFrame("cam", file));
  // An interface disappears after picking has begun, so the rows show how far the click gets.
  // Reading and writing are separate: without a render the old colour is written back with smart
  // keying off, and without a configuration the colour is read but not stored. In every row
  // picking still ends.
  struct Row {
    const char* name;
    const char* unavailable;  // after picking began
    bool read, written;
    std::vector<std::uint32_t> colour;  // the stored key colour
  } rows[] = {
      {"the pixel at the point from the top", nullptr, true, true, {200, 10, 20, 255}},
      {"no render for the view: the colour stays", "IPSRender", false, true, {0, 0, 250, 255}},
      {"no background configuration: read, not written", "IPSVideoBkgndConfig", true, false, {0, 0, 250, 255}},
      {"no render manager: nothing", "IPSRenderMgr", false, false, {0, 0, 250, 255}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    setBackground(1, "/backgrounds/beach.jpg", true, {0, 0, 250, 255});
    PreviewWindow<VLSTVirtualEffectsVideoPreviewController> h;
    h.show();
    // Recording is switched off and on again so that bus() holds only the two messages of this
    // row.
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(false);
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    ASSERT_TRUE(h.controller->pickColorBgView()->isHidden());  // smart keying
    h.controller->pickColorButton()->performClick();
    EXPECT_TRUE(picking());
    if (r.unavailable) ps_controls::setInterfaceAvailable(r.unavailable, false);
    ps_controls::clearEvents();
    // Sent straight to this row's window, since mouse() works on the fixture's own. Less the
    // preview's origin of (20, 30), (50, 50) is the point (30, 20) of the picture.
    NSApplication::shared().sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, {50, 50}), h.window);
    // Asked into a zeroed colour, at the point from the top left.
    auto reads = serviceCalls("Render GetPickColor");
    ASSERT_EQ(reads.size(), r.read ? 1u : 0u);
    if (r.read) {
      // The height is turned over as before: 20 from the bottom of 100 is 80 from the top.
      EXPECT_NE(reads.front().find(" 0 30.000000 80.000000"), std::string::npos) << reads.front();
    }
    EXPECT_EQ(serviceCalls("SetVBConfig").size(), r.written ? 1u : 0u);
    // Put back before stored() is called, which itself goes through the background configuration
    // that one of the rows removes.
    if (r.unavailable) ps_controls::setInterfaceAvailable(r.unavailable, true);
    auto record = stored();
    // Smart keying is switched off by the same write that stores the colour, so where nothing is
    // written it stays at 1 and the strip stays hidden.
    EXPECT_EQ(record.greenScreen, r.written ? 0 : 1);
    EXPECT_EQ(record.path.str(), "/backgrounds/beach.jpg");
    const auto& k = record.pickColor.color;
    EXPECT_EQ((std::vector<std::uint32_t>{k.red, k.green, k.blue, k.alpha}), r.colour);
    EXPECT_EQ(bus(), (Calls{R"({"enabled":true})", R"({"enabled":false})"}));
    // Picking is over; a colour written shows in the strip.
    EXPECT_FALSE(picking());
    EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
    EXPECT_EQ(h.controller->pickColorBgView()->isHidden(), !r.written);
    if (r.written) {
      EXPECT_EQ(h.controller->pickColorButton()->backgroundColor(),
                r.read ? NSColor::withHex(0xC80A14, 0xC80A14, 1.0) : NSColor::withHex(0x0000FA, 0x0000FA, 1.0));
    }
    EXPECT_EQ(target->clicks, 0);
    h.hide();
  }
}

TEST_F(MainEffectsPreviewTest, PickingBeginsOnceAndOnlyAClickElsewhereCancelsIt) {
  int closed = 0;
  NSNotificationCenter::defaultCenter().addObserver(this, "kVBSettingPreviewClosed", nullptr,
                                                    [&](const NSNotification&) { ++closed; });
  host.show();
  ps_controls::clearEvents();
  c().pickColorButton()->performClick();
  c().pickColorButton()->performClick();  // already picking
  EXPECT_EQ(bus(), Calls{R"({"enabled":true})"});
  // The main manager answers the keying calls and clears the filters.
  EXPECT_TRUE(env.logContains("enableGreenVB: 0, not supported"));
  EXPECT_TRUE(env.logContains("enableGreenVB: 1, not supported"));
  // One call for two clicks, so the second click did not begin picking again.
  EXPECT_EQ(serviceCalls("SetAppliedVideoFilters"), Calls{"SetAppliedVideoFilters 1 \"\""});
  // The preview's middle is (120, 80) from the bottom of the screen; display points count from the
  // top of its 900, which makes 820.
  EXPECT_EQ(CGWarpedPositionsForTesting(), (std::vector<CGPoint>{{120, 900 - 80}}));
  EXPECT_EQ(cursor(), "crosshair");
  ASSERT_EQ(NSEventMonitoringCenter::monitorIDs().size(), 1u);
  EXPECT_EQ(c().localEventMonitorID(), NSEventMonitoringCenter::monitorIDs().front());

  mouse(NSEvent::Type::MouseMoved, {-40, 10});  // the pointer leaves the picture
  EXPECT_TRUE(picking());
  // This is (320, 220) in the window, where the target lies. The click has to end picking and
  // still be delivered.
  mouse(NSEvent::Type::LeftMouseDown, {300, 190});  // on the target
  EXPECT_EQ(target->clicks, 1);
  EXPECT_FALSE(picking());
  EXPECT_EQ(bus(), (Calls{R"({"enabled":true})", R"({"enabled":false})"}));
  EXPECT_TRUE(serviceCalls("SetVBConfig").empty());
  EXPECT_EQ(cursor(), "arrow");

  // Leaving the page while picking ends it without telling the meetings.
  c().pickColorButton()->performClick();
  host.hide();
  EXPECT_FALSE(picking());
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  // On, off and on again make three. A fourth would mean that leaving the page had told the
  // meetings to stop.
  EXPECT_EQ(bus().size(), 3u);
  // This controller does not announce that its page closed, even when picking was still on.
  EXPECT_EQ(closed, 0);
  NSNotificationCenter::defaultCenter().removeObserver(this, "kVBSettingPreviewClosed");
}

// Calls the delegate method directly with window points: (50, 50) lies in the picture and (5, 5)
// outside it. When not picking the answer is false and the view handles the click itself; while
// picking both are taken, but only the one in the picture ends it.
TEST_F(MainEffectsPreviewTest, TheRootHandsItsClicksToThePreviewOnlyWhilePicking) {
  host.show();
  auto root = std::dynamic_pointer_cast<VLSTVirtualEffectsEventHandlingView>(c().view());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->delegate(), std::dynamic_pointer_cast<VLSTVirtualEffectsEventHandlingViewDelegate>(host.controller));
  auto inside = NSEvent::mouse(NSEvent::Type::LeftMouseDown, {50, 50});
  EXPECT_FALSE(c().eventHandlingView(*root, inside));
  c().pickColorButton()->performClick();
  auto outside = NSEvent::mouse(NSEvent::Type::LeftMouseDown, {5, 5});
  EXPECT_TRUE(c().eventHandlingView(*root, outside));  // taken, still picking
  EXPECT_TRUE(picking());
  EXPECT_TRUE(c().eventHandlingView(*root, inside));
  EXPECT_FALSE(picking());
}
}  // namespace
