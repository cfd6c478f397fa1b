/*
 * Lets one set of typed tests run against two controllers that show the same settings panel.
 * MeetingCopy and MainCopy offer the same static functions, so a test sets values, locks and
 * machine support through TypeParam and compares the recorded calls with the text that copy's
 * write() and refreshCalls() give. AppearanceContentTest builds on them: make() builds and loads a
 * panel, while layOut() and showInWindow() work on the panel member, which the test must assign
 * first. Settings belong in place before make(), whose reload reads them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSAccessibility.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Egret/Controls.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VLLogSink.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"
#include "ps/Controls.h"
#include "ps/IPSVideoConfig.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/DownloadDoubles.h"

namespace {

// The panel's settings, as each process's road names them.
enum class Opt { TouchUp, TouchUpLevel, LowLight, AutoLowLight, LowLightLevel, Portrait, AutoFraming };

// The meeting: the conference's video settings and the session's helper.
struct MeetingCopy {
  using Controller = VLRAAppearanceSettingsViewController;
  // Class name as the log prefix carries it: a handler's line is looked up as "-[", this name, a
  // space, the selector and "]:".
  static constexpr const char* kName = "VLRAAppearanceSettingsViewController";
  // Name that stands before " is nil" in the line a handler logs when the interface is absent.
  static constexpr const char* kRoad = "pVideoApi";
  // Keys under which the double stores values and locks, so set, value and lock agree on one
  // entry. They are not the names of the recorded calls: AutoFraming is written as
  // enableMyVideoAutoFraming.
  static const char* name(Opt o) {
    switch (o) {
      case Opt::TouchUp:
        return "TouchUp";
      case Opt::TouchUpLevel:
        return "TouchUpLevel";
      case Opt::LowLight:
        return "LowLight";
      case Opt::AutoLowLight:
        return "AutoLowLight";
      case Opt::LowLightLevel:
        return "LowLightLevel";
      case Opt::Portrait:
        return "PortraitLighting";
      case Opt::AutoFraming:
        return "AutoFraming";
    }
    return "";
  }
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
  }
  static void set(Opt o, int v) { egret_controls::setVideoSetting(name(o), v); }
  static int value(Opt o) { return egret_controls::videoSetting(name(o)); }
  static void lock(Opt o, bool on = true) { egret_controls::setVideoSettingLocked(name(o), on); }
  static void supportPortrait(bool on) { egret_controls::setAnswer("CanSupportPortraitLighting", on); }
  static void avatar(bool on) { egret_controls::setAnswer("Is3DAvatarApplied", on); }
  static void cutout(bool on) { egret_controls::setAnswer("isVideoCutout", on); }
  // Takes away the whole interface, not one setting. Call it before make() to get a panel that has
  // read no value.
  static void dropRoad() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  static void clearCalls() { egret_controls::clearCalls(); }
  // The road's calls: reads with whether a flag came, writes with the value.
  static std::vector<std::string> calls() {
    // Names are matched up to the first space, so "GetTouchUpState 1" is looked up as
    // "GetTouchUpState"; a call without arguments has no space and is matched whole. A call the
    // panel newly uses must be added here, or comparisons pass over it.
    static const std::set<std::string> road = {"isMyVideoAutoFramingEnabled",
                                               "isMyVideoAutoFramingLocked",
                                               "enableMyVideoAutoFraming",
                                               "GetTouchUpState",
                                               "GetTouchUpLevel",
                                               "SetTouchUpLevel",
                                               "EnableTouchUp",
                                               "GetLowLightState",
                                               "EnableLowLight",
                                               "GetAutoLowLightMode",
                                               "SetAutoLowLightMode",
                                               "GetLowLightLevel",
                                               "SetLowLightLevel",
                                               "GetPortraitLightingState",
                                               "EnablePortraitLighting"};
    std::vector<std::string> out;
    for (const auto& c : egret_controls::calls())
      if (road.count(c.substr(0, c.find(' ')))) out.push_back(c);
    return out;
  }
  static std::vector<std::string> refreshCalls() {
    // Twelve calls, one more than in the main process, because auto framing's lock is a read of
    // its own here. Low light's state is read three times, once with the flag and twice without.
    return {"isMyVideoAutoFramingEnabled", "isMyVideoAutoFramingLocked", "GetTouchUpState 1",
            "GetTouchUpState 1",           "GetTouchUpLevel 1",          "GetLowLightState 1",
            "GetLowLightState 0",          "GetAutoLowLightMode 1",      "GetLowLightLevel 1",
            "GetLowLightState 0",          "GetAutoLowLightMode 0",      "GetPortraitLightingState 1"};
  }
  // Text the double records for a write, so expected lists can be built from settings:
  // write(Opt::TouchUpLevel, 72) gives "SetTouchUpLevel 72".
  static std::string write(Opt o, int v) {
    switch (o) {
      case Opt::TouchUp:
        return "EnableTouchUp " + std::to_string(v);
      case Opt::TouchUpLevel:
        return "SetTouchUpLevel " + std::to_string(v);
      case Opt::LowLight:
        return "EnableLowLight " + std::to_string(v);
      case Opt::AutoLowLight:
        return "SetAutoLowLightMode " + std::to_string(v);
      case Opt::LowLightLevel:
        return "SetLowLightLevel " + std::to_string(v);
      case Opt::Portrait:
        return "EnablePortraitLighting " + std::to_string(v);
      case Opt::AutoFraming:
        return "enableMyVideoAutoFraming " + std::to_string(v);
    }
    return "";
  }
};

// The main process: the settings service's video configuration of scene 1.
struct MainCopy {
  using Controller = VLSTRealisticAvatarAppearanceSettingsViewController;
  static constexpr const char* kName = "VLSTRealisticAvatarAppearanceSettingsViewController";
  static constexpr const char* kRoad = "videoConfig";
  // The literals in refreshCalls() and write() repeat this as the first argument 1, so they have
  // to change together.
  static constexpr ps::PSScene kScene = 1;
  // The setter's name is also the key for stored values and mandates, and the first word of a
  // recorded write, so one spelling serves set, lock and write.
  static const char* setter(Opt o) {
    switch (o) {
      case Opt::TouchUp:
        return "EnableFaceBeauty";
      case Opt::TouchUpLevel:
        return "SetFaceBeautyStrengthValue";
      case Opt::LowLight:
        return "EnableLightAdaption";
      case Opt::AutoLowLight:
        return "EnableAutoLightAdaption";
      case Opt::LowLightLevel:
        return "SetLightAdaptionManualValue";
      case Opt::Portrait:
        return "EnablePortraitLighting";
      case Opt::AutoFraming:
        return "EnableAutoFraming";
    }
    return "";
  }
  // Starts without an avatar effect, since an applied avatar greys portrait lighting.
  static void setUp() {
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
    ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);
  }
  static void set(Opt o, int v) { ps_controls::setVideoValue(setter(o), kScene, v); }
  // Goes through the configuration interface, where the meeting copy asks its double directly. The
  // null last argument asks for no flag. These names are among those calls() keeps, so read values
  // outside the stretch of calls being compared.
  static int value(Opt o) {
    auto* config = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig();
    switch (o) {
      case Opt::TouchUp:
        return config->IsFaceBeautyEnabled(kScene, nullptr);
      case Opt::TouchUpLevel:
        return config->GetFaceBeautyStrengthValue(kScene, nullptr);
      case Opt::LowLight:
        return config->IsLightAdaptionEnabled(kScene, nullptr);
      case Opt::AutoLowLight:
        return config->IsAutoLightAdaptionEnabled(kScene, nullptr);
      case Opt::LowLightLevel:
        return config->GetLightAdaptionManualValue(kScene, nullptr);
      case Opt::Portrait:
        return config->IsPortraitLightingEnabled(kScene, nullptr);
      case Opt::AutoFraming:
        return config->IsAutoFramingEnabled(kScene, 0, nullptr);
    }
    // No enumerator gets here; -1 cannot be mistaken for a setting that is 0 or 1.
    return -1;
  }
  static void lock(Opt o, bool on = true) { ps_controls::setVideoMandatory(setter(o), kScene, on); }
  static void supportPortrait(bool on) { ps_controls::setAnswer("IsSupportPortraitLighting", on); }
  static void avatar(bool on) { ps_controls::setAnswer("Is3DAvatarEffectOpened", on); }
  // The value travels over the process event bus instead of being stored as an answer, so run the
  // loop until idle after this and before making the panel.
  static void cutout(bool on) {
    VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/cutout", {{"value", on}});
  }
  static void dropRoad() { ps_controls::setInterfaceAvailable("IPSVideoConfig", false); }
  static void clearCalls() { ps_controls::clearEvents(); }
  static std::vector<std::string> calls() {
    static const std::set<std::string> road = {
        "IsAutoFramingEnabled",      "EnableAutoFraming",           "IsFaceBeautyEnabled",
        "EnableFaceBeauty",          "GetFaceBeautyStrengthValue",  "SetFaceBeautyStrengthValue",
        "IsLightAdaptionEnabled",    "EnableLightAdaption",         "IsAutoLightAdaptionEnabled",
        "EnableAutoLightAdaption",   "GetLightAdaptionManualValue", "SetLightAdaptionManualValue",
        "IsPortraitLightingEnabled", "EnablePortraitLighting"};
    std::vector<std::string> out;
    for (const auto& c : ps_controls::events())
      if (road.count(c.substr(0, c.find(' ')))) out.push_back(c);
    return out;
  }
  static std::vector<std::string> refreshCalls() {
    // The first argument is the scene and the last tells whether a flag was passed; auto framing
    // has one more between them. "IsLightAdaptionEnabled 1 0" is thus a read of scene 1 without a
    // flag.
    return {"IsAutoFramingEnabled 1 0 1",     "IsFaceBeautyEnabled 1 1",         "IsFaceBeautyEnabled 1 1",
            "GetFaceBeautyStrengthValue 1 1", "IsLightAdaptionEnabled 1 1",      "IsLightAdaptionEnabled 1 0",
            "IsAutoLightAdaptionEnabled 1 1", "GetLightAdaptionManualValue 1 1", "IsLightAdaptionEnabled 1 0",
            "IsAutoLightAdaptionEnabled 1 0", "IsPortraitLightingEnabled 1 1"};
  }
  static std::string write(Opt o, int v) {
    // Auto framing's write has a trailing 0 that the others lack: value 1 gives "EnableAutoFraming
    // 1 1 0", while a touch up level of 72 gives "SetFaceBeautyStrengthValue 1 72".
    if (o == Opt::AutoFraming) return "EnableAutoFraming 1 " + std::to_string(v) + " 0";
    return std::string(setter(o)) + " 1 " + std::to_string(v);
  }
};

// A window that records the keys handed to it.
class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {400, 600}}, NSWindowStyleMaskTitled) {}
  // Does not call the base, so a key handed to the window ends here.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
// Set as the panel's next responder, it catches the keys the panel leaves to its base class
// instead of sending to the window.
class KeyRecorder : public NSResponder {
 public:
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

// Rows come out 32 narrower, at 248.
constexpr double kWidth = 280;

template <class Copy>
class AppearanceContentTest : public EffectsTest {
 protected:
  using Controller = typename Copy::Controller;
  void SetUp() override {
    // A fatal failure in the base ends SetUp here, before the copy's doubles are touched.
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    Copy::setUp();
    // On by default so that the portrait lighting row shows; a test for a machine without it turns
    // it off before make().
    Copy::supportPortrait(true);
  }
  // The panel made as its window makes it: view, first reload, then the block.
  std::shared_ptr<Controller> make() {
    // The block goes in after the first reload, so that reload is not counted in layouts. The
    // panel is returned, not stored: assign it to panel before using the other helpers. The block
    // captures this fixture, so the panel must not refresh once the test is gone.
    auto made = std::make_shared<Controller>();
    made->view();
    made->reload();
    made->setContentLayoutDidChange([this] { ++layouts; });
    return made;
  }
  void layOut() {
    // Uses the height the panel asks for at this moment, so call it again after a change that
    // hides or shows a control. Read top() and height() after it, not before.
    auto root = panel->view();
    root->setFrame({{0, 0}, {kWidth, root->fittingSize().height}});
    vl_layoutConstraints(root);
  }
  // A view's top, measured down from the panel's top.
  double top(const std::shared_ptr<NSView>& v) { return v->frame().minY(); }
  double height() { return panel->view()->frame().size.height; }
  // Gives each matching line from the needle on, without what stands before it: a line ending in
  // "touch up enable:1", searched for "enable:", yields "enable:1". The order of the log is kept.
  std::vector<std::string> logs(const std::string& needle) {
    std::vector<std::string> out;
    for (const auto& line : VLLogSink::shared().capturedLines())
      if (line.find(needle) != std::string::npos) out.push_back(line.substr(line.find(needle)));
    return out;
  }
  // An event without a method reads as an empty string here, so it is passed over instead of
  // throwing.
  std::vector<nlohmann::json> interactions() {
    std::vector<nlohmann::json> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource") out.push_back(e);
    return out;
  }
  // The panel on screen in a window of its own.
  void showInWindow() {
    // A new window on each call, replacing the one a previous case left.
    window = std::make_shared<KeyWindow>();
    window->setContentView(panel->view());
    window->makeKeyAndOrderFront();
  }

  // Refreshes reported through the block. make() does not reset it, so a loop over cases sets it
  // back to 0 itself.
  int layouts = 0;
  std::shared_ptr<Controller> panel;
  std::shared_ptr<KeyWindow> window;
};

using Copies = ::testing::Types<MainCopy, MeetingCopy>;

}  // namespace
