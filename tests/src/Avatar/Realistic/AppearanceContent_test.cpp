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
#include "Avatar/Realistic/VLRAAppearanceSettingsViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsViewController.h"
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
  static constexpr const char* kRoad = "pVideoApi";
  static const char* name(Opt o) {
    switch (o) {
      case Opt::TouchUp: return "TouchUp";
      case Opt::TouchUpLevel: return "TouchUpLevel";
      case Opt::LowLight: return "LowLight";
      case Opt::AutoLowLight: return "AutoLowLight";
      case Opt::LowLightLevel: return "LowLightLevel";
      case Opt::Portrait: return "PortraitLighting";
      case Opt::AutoFraming: return "AutoFraming";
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
  static void dropRoad() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  static void clearCalls() { egret_controls::clearCalls(); }
  // The road's calls: reads with whether a flag came, writes with the value.
  static std::vector<std::string> calls() {
    static const std::set<std::string> road = {
        "isMyVideoAutoFramingEnabled", "isMyVideoAutoFramingLocked", "enableMyVideoAutoFraming", "GetTouchUpState",
        "GetTouchUpLevel", "SetTouchUpLevel", "EnableTouchUp", "GetLowLightState", "EnableLowLight",
        "GetAutoLowLightMode", "SetAutoLowLightMode", "GetLowLightLevel", "SetLowLightLevel",
        "GetPortraitLightingState", "EnablePortraitLighting"};
    std::vector<std::string> out;
    for (const auto& c : egret_controls::calls())
      if (road.count(c.substr(0, c.find(' ')))) out.push_back(c);
    return out;
  }
  static std::vector<std::string> refreshCalls() {
    return {"isMyVideoAutoFramingEnabled", "isMyVideoAutoFramingLocked", "GetTouchUpState 1", "GetTouchUpState 1",
            "GetTouchUpLevel 1", "GetLowLightState 1", "GetLowLightState 0", "GetAutoLowLightMode 1",
            "GetLowLightLevel 1", "GetLowLightState 0", "GetAutoLowLightMode 0", "GetPortraitLightingState 1"};
  }
  static std::string write(Opt o, int v) {
    switch (o) {
      case Opt::TouchUp: return "EnableTouchUp " + std::to_string(v);
      case Opt::TouchUpLevel: return "SetTouchUpLevel " + std::to_string(v);
      case Opt::LowLight: return "EnableLowLight " + std::to_string(v);
      case Opt::AutoLowLight: return "SetAutoLowLightMode " + std::to_string(v);
      case Opt::LowLightLevel: return "SetLowLightLevel " + std::to_string(v);
      case Opt::Portrait: return "EnablePortraitLighting " + std::to_string(v);
      case Opt::AutoFraming: return "enableMyVideoAutoFraming " + std::to_string(v);
    }
    return "";
  }
};

// The main process: the settings service's video configuration of scene 1.
struct MainCopy {
  using Controller = VLSTRealisticAvatarAppearanceSettingsViewController;
  static constexpr const char* kRoad = "videoConfig";
  static constexpr ps::PSScene kScene = 1;
  static const char* setter(Opt o) {
    switch (o) {
      case Opt::TouchUp: return "EnableFaceBeauty";
      case Opt::TouchUpLevel: return "SetFaceBeautyStrengthValue";
      case Opt::LowLight: return "EnableLightAdaption";
      case Opt::AutoLowLight: return "EnableAutoLightAdaption";
      case Opt::LowLightLevel: return "SetLightAdaptionManualValue";
      case Opt::Portrait: return "EnablePortraitLighting";
      case Opt::AutoFraming: return "EnableAutoFraming";
    }
    return "";
  }
  static void setUp() {
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
    ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);
  }
  static void set(Opt o, int v) { ps_controls::setVideoValue(setter(o), kScene, v); }
  static int value(Opt o) {
    auto* config = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig();
    switch (o) {
      case Opt::TouchUp: return config->IsFaceBeautyEnabled(kScene, nullptr);
      case Opt::TouchUpLevel: return config->GetFaceBeautyStrengthValue(kScene, nullptr);
      case Opt::LowLight: return config->IsLightAdaptionEnabled(kScene, nullptr);
      case Opt::AutoLowLight: return config->IsAutoLightAdaptionEnabled(kScene, nullptr);
      case Opt::LowLightLevel: return config->GetLightAdaptionManualValue(kScene, nullptr);
      case Opt::Portrait: return config->IsPortraitLightingEnabled(kScene, nullptr);
      case Opt::AutoFraming: return config->IsAutoFramingEnabled(kScene, 0, nullptr);
    }
    return -1;
  }
  static void lock(Opt o, bool on = true) { ps_controls::setVideoMandatory(setter(o), kScene, on); }
  static void supportPortrait(bool on) { ps_controls::setAnswer("IsSupportPortraitLighting", on); }
  static void avatar(bool on) { ps_controls::setAnswer("Is3DAvatarEffectOpened", on); }
  static void cutout(bool on) {
    VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/cutout", {{"value", on}});
  }
  static void dropRoad() { ps_controls::setInterfaceAvailable("IPSVideoConfig", false); }
  static void clearCalls() { ps_controls::clearEvents(); }
  static std::vector<std::string> calls() {
    static const std::set<std::string> road = {
        "IsAutoFramingEnabled", "EnableAutoFraming", "IsFaceBeautyEnabled", "EnableFaceBeauty",
        "GetFaceBeautyStrengthValue", "SetFaceBeautyStrengthValue", "IsLightAdaptionEnabled", "EnableLightAdaption",
        "IsAutoLightAdaptionEnabled", "EnableAutoLightAdaption", "GetLightAdaptionManualValue",
        "SetLightAdaptionManualValue", "IsPortraitLightingEnabled", "EnablePortraitLighting"};
    std::vector<std::string> out;
    for (const auto& c : ps_controls::events())
      if (road.count(c.substr(0, c.find(' ')))) out.push_back(c);
    return out;
  }
  static std::vector<std::string> refreshCalls() {
    return {"IsAutoFramingEnabled 1 0 1",     "IsFaceBeautyEnabled 1 1",         "IsFaceBeautyEnabled 1 1",
            "GetFaceBeautyStrengthValue 1 1", "IsLightAdaptionEnabled 1 1",      "IsLightAdaptionEnabled 1 0",
            "IsAutoLightAdaptionEnabled 1 1", "GetLightAdaptionManualValue 1 1", "IsLightAdaptionEnabled 1 0",
            "IsAutoLightAdaptionEnabled 1 0", "IsPortraitLightingEnabled 1 1"};
  }
  static std::string write(Opt o, int v) {
    if (o == Opt::AutoFraming) return "EnableAutoFraming 1 " + std::to_string(v) + " 0";
    return std::string(setter(o)) + " 1 " + std::to_string(v);
  }
};

// A window that records the keys handed to it.
class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {400, 600}}, NSWindowStyleMaskTitled) {}
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
class KeyRecorder : public NSResponder {
 public:
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

constexpr double kWidth = 280;

template <class Copy>
class AppearanceContentTest : public EffectsTest {
 protected:
  using Controller = typename Copy::Controller;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    Copy::setUp();
    Copy::supportPortrait(true);
  }
  // The panel made as its window makes it: view, first reload, then the block.
  std::shared_ptr<Controller> make() {
    auto made = std::make_shared<Controller>();
    made->view();
    made->reload();
    made->setContentLayoutDidChange([this] { ++layouts; });
    return made;
  }
  void layOut() {
    auto root = panel->view();
    root->setFrame({{0, 0}, {kWidth, root->fittingSize().height}});
    vl_layoutConstraints(root);
  }
  // A view's top, measured down from the panel's top.
  double top(const std::shared_ptr<NSView>& v) {
    return v->frame().minY();
  }
  double height() { return panel->view()->frame().size.height; }
  std::vector<std::string> logs(const std::string& needle) {
    std::vector<std::string> out;
    for (const auto& line : VLLogSink::shared().capturedLines())
      if (line.find(needle) != std::string::npos) out.push_back(line.substr(line.find(needle)));
    return out;
  }
  std::vector<nlohmann::json> interactions() {
    std::vector<nlohmann::json> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource") out.push_back(e);
    return out;
  }
  // The panel on screen in a window of its own.
  void showInWindow() {
    window = std::make_shared<KeyWindow>();
    window->setContentView(panel->view());
    window->makeKeyAndOrderFront();
  }

  int layouts = 0;
  std::shared_ptr<Controller> panel;
  std::shared_ptr<KeyWindow> window;
};
using Copies = ::testing::Types<MainCopy, MeetingCopy>;
TYPED_TEST_SUITE(AppearanceContentTest, Copies, CopyNames<MainCopy>);

// The panel as built: rows, sliders and the mode pop-up in their creation
// state, the root view dressed, and the focus order handed to it.
TYPED_TEST(AppearanceContentTest, BuiltWithItsControlsInCreationState) {
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(true);
  auto made = std::make_shared<typename TypeParam::Controller>();
  auto root = made->panelView();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->borderWidth(), 1);
  EXPECT_EQ(root->borderColor(), StarlingColor::colorWithTokenName("borderSubtleNeutral"));
  EXPECT_EQ(root->cornerRadius(), 10);
  EXPECT_EQ(root->accessibilityRole(), NSAccessibilityGroupRole);
  EXPECT_EQ(root->accessibilityIdentifier(), made->className());
  EXPECT_EQ(root->orderedFocusViews(), made->focusOrderedSubviews());
  std::vector<std::shared_ptr<NSView>> order = {made->touchUpItem(),          made->touchUpSlider(),
                                                made->lightAdaptionItem(),    made->lightAdaptionPopUpButton(),
                                                made->lightAdaptionSlider(),  made->portraitLightingItem(),
                                                made->autoFrameItem()};
  EXPECT_EQ(made->focusOrderedSubviews(), order);

  EXPECT_TRUE(made->portraitLightingItem()->helpButton()->isHidden() == false);
  EXPECT_TRUE(made->touchUpItem()->helpButton()->isHidden());
  EXPECT_EQ(made->autoFrameItem()->toggleView()->accessibilityLabel(), "LN_Setting_Auto_Framing_923864, new");
  for (const auto& row : made->rows()) EXPECT_TRUE(row->badgeView()->isHidden());
  for (const auto& slider : {made->touchUpSlider(), made->lightAdaptionSlider()}) {
    EXPECT_TRUE(slider->isHidden());
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->focusRingType(), NSFocusRingTypeExterior);
    ASSERT_EQ(slider->decorations().size(), 2u);
    EXPECT_EQ(slider->decorations()[1].text, "LN_SettingsHigh_167323");
  }
  EXPECT_EQ(made->lightAdaptionSlider()->accessibilityLabel(), "LN_AdjustLowLight_167945");
  const auto& popUp = made->lightAdaptionPopUpButton();
  EXPECT_FALSE(popUp->isHidden());
  EXPECT_FALSE(popUp->header());
  EXPECT_EQ(popUp->size(), 1);
  EXPECT_EQ(popUp->selectedIndex(), 0u);
  ASSERT_EQ(popUp->items().size(), 2u);
  EXPECT_EQ(popUp->items()[0]->label(), "LN_Auto_114898");
  EXPECT_EQ(popUp->items()[1]->label(), "Manual");
}

// Each refresh step reads its setting in order, with or without the flag
// as the step needs; a state of 2 leaves a switch off but shows what
// depends on it.
TYPED_TEST(AppearanceContentTest, RefreshReadsEachStepInOrderAndAStateOfTwoShowsTheDependents) {
  this->panel = this->make();
  TypeParam::clearCalls();
  this->panel->reload();
  EXPECT_EQ(TypeParam::calls(), TypeParam::refreshCalls());

  TypeParam::set(Opt::TouchUp, 2);
  TypeParam::set(Opt::TouchUpLevel, 70);
  TypeParam::set(Opt::LowLight, 2);
  TypeParam::set(Opt::AutoLowLight, 0);
  TypeParam::set(Opt::LowLightLevel, 30);
  TypeParam::set(Opt::Portrait, 1);
  TypeParam::set(Opt::AutoFraming, 1);
  this->panel->reload();
  auto& p = *this->panel;
  EXPECT_FALSE(p.touchUpItem()->toggleView()->boolValue());
  EXPECT_FALSE(p.touchUpSlider()->isHidden());
  EXPECT_EQ(p.touchUpSlider()->intValue(), 70);
  EXPECT_FALSE(p.lightAdaptionItem()->toggleView()->boolValue());
  EXPECT_FALSE(p.lightAdaptionPopUpButton()->isHidden());
  EXPECT_EQ(p.lightAdaptionPopUpButton()->selectedIndex(), 1u);
  EXPECT_FALSE(p.lightAdaptionSlider()->isHidden());
  EXPECT_EQ(p.lightAdaptionSlider()->intValue(), 30);
  EXPECT_TRUE(p.portraitLightingItem()->toggleView()->boolValue());
  EXPECT_TRUE(p.autoFrameItem()->toggleView()->boolValue());
  EXPECT_EQ(this->layouts, 2);
}

// The column closes up over hidden controls, 16 between and around them;
// one relayout call per refresh, none on the first.
TYPED_TEST(AppearanceContentTest, ColumnClosesUpOverHiddenControls) {
  struct Case {
    const char* name;
    int touchUp, lowLight, automatic;
    bool portrait;
    double lowLightTop, popUpTop, sliderTop, portraitTop, autoFrameTop, height;
  };
  // -1: hidden.
  const std::vector<Case> cases = {
      {"all off", 0, 0, 1, true, 56, -1, -1, 96, 136, 176},
      {"touch up on", 1, 0, 1, true, 96, -1, -1, 136, 176, 216},
      {"low light Auto", 0, 1, 1, true, 56, 96, -1, 144, 184, 224},
      {"low light Manual", 0, 1, 0, true, 56, 96, 144, 184, 224, 264},
      {"low light off in Manual", 0, 0, 0, true, 56, -1, -1, 96, 136, 176},
      {"no portrait lighting", 0, 0, 1, false, 56, -1, -1, -1, 96, 136},
      {"everything, no portrait lighting", 1, 1, 0, false, 96, 136, 184, -1, 224, 264},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam::set(Opt::TouchUp, c.touchUp);
    TypeParam::set(Opt::LowLight, c.lowLight);
    TypeParam::set(Opt::AutoLowLight, c.automatic);
    TypeParam::supportPortrait(c.portrait);
    this->layouts = 0;
    this->panel = this->make();
    EXPECT_EQ(this->layouts, 0);
    this->layOut();
    auto& p = *this->panel;
    auto at = [&](const std::shared_ptr<NSView>& v) { return v->isHidden() ? -1 : this->top(v); };
    EXPECT_EQ(this->top(p.touchUpItem()), 16);
    EXPECT_EQ(at(p.touchUpSlider()), c.touchUp ? 56 : -1);
    EXPECT_EQ(this->top(p.lightAdaptionItem()), c.lowLightTop);
    EXPECT_EQ(at(p.lightAdaptionPopUpButton()), c.popUpTop);
    EXPECT_EQ(at(p.lightAdaptionSlider()), c.sliderTop);
    EXPECT_EQ(at(p.portraitLightingItem()), c.portraitTop);
    EXPECT_EQ(this->top(p.autoFrameItem()), c.autoFrameTop);
    EXPECT_EQ(this->height(), c.height);
    EXPECT_EQ(p.lightAdaptionPopUpButton()->frame().size.width, 150);
    EXPECT_EQ(p.lightAdaptionItem()->frame().size, (NSSize{kWidth - 32, 24}));
    p.reload();
    EXPECT_EQ(this->layouts, 1);
  }
}

// A locked or mandated setting greys only its control, its value shown;
// touch up's two reads share one flag, so a locked switch greys the slider.
TYPED_TEST(AppearanceContentTest, ALockGreysItsControlWithTheValueShown) {
  struct Case {
    Opt locked;
    std::vector<int> disabled;  // indices into the focus order
  };
  const std::vector<Case> cases = {
      {Opt::TouchUp, {0, 1}},    {Opt::TouchUpLevel, {1}}, {Opt::LowLight, {2}},    {Opt::AutoLowLight, {3}},
      {Opt::LowLightLevel, {4}}, {Opt::Portrait, {5}},     {Opt::AutoFraming, {6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.locked));
    for (auto o : {Opt::TouchUp, Opt::LowLight, Opt::Portrait, Opt::AutoFraming}) TypeParam::set(o, 1);
    TypeParam::set(Opt::AutoLowLight, 0);
    TypeParam::set(Opt::TouchUpLevel, 40);
    TypeParam::lock(c.locked);
    this->panel = this->make();
    auto views = this->panel->focusOrderedSubviews();
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
      auto row = std::dynamic_pointer_cast<VLVEVideoSettingItem>(views[i]);
      bool enabled = row ? row->enabled() : std::dynamic_pointer_cast<NSControl>(views[i])->isEnabled();
      bool shouldBe = std::find(c.disabled.begin(), c.disabled.end(), i) == c.disabled.end();
      EXPECT_EQ(enabled, shouldBe) << i;
      EXPECT_FALSE(views[i]->isHidden()) << i;
      if (row) EXPECT_TRUE(row->toggleView()->boolValue()) << i;
    }
    EXPECT_EQ(this->panel->touchUpSlider()->intValue(), 40);
    TypeParam::lock(c.locked, false);
  }
}

// Portrait lighting greys under a video cut-out or an avatar, still
// showing its state, and hides on a machine without it.
TYPED_TEST(AppearanceContentTest, PortraitLightingGreysUnderCutoutOrAvatarAndHidesWithoutSupport) {
  TypeParam::set(Opt::Portrait, 1);
  struct Case {
    const char* name;
    bool cutout, avatar, support, enabled, hidden;
  };
  for (const auto& c : std::vector<Case>{{"free", false, false, true, true, false},
                                         {"cut out", true, false, true, false, false},
                                         {"avatar", false, true, true, false, false},
                                         {"unsupported", false, false, false, true, true}}) {
    SCOPED_TRACE(c.name);
    TypeParam::cutout(c.cutout);
    this->env.runUntilIdle();
    TypeParam::avatar(c.avatar);
    TypeParam::supportPortrait(c.support);
    this->panel = this->make();
    const auto& row = this->panel->portraitLightingItem();
    EXPECT_TRUE(row->toggleView()->boolValue());
    EXPECT_EQ(row->enabled(), c.enabled);
    EXPECT_EQ(row->isHidden(), c.hidden);
  }
}

// The toggles and the mode log, report and write, then refresh once;
// switching touch up on shows its strength before that refresh. Sliders,
// portrait lighting and auto framing write silently without a refresh.
TYPED_TEST(AppearanceContentTest, HandlersLogReportWriteAndRefresh) {
  TypeParam::set(Opt::TouchUpLevel, 65);
  TypeParam::set(Opt::LowLightLevel, 20);
  this->panel = this->make();
  auto& p = *this->panel;
  TypeParam::clearCalls();

  p.touchUpItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(TypeParam::value(Opt::TouchUp), 1);
  EXPECT_FALSE(p.touchUpSlider()->isHidden());
  EXPECT_EQ(p.touchUpSlider()->intValue(), 65);
  EXPECT_EQ(this->layouts, 1);
  p.lightAdaptionItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(TypeParam::value(Opt::LowLight), 1);
  EXPECT_FALSE(p.lightAdaptionPopUpButton()->isHidden());
  EXPECT_EQ(this->layouts, 2);
  TypeParam::set(Opt::AutoLowLight, 1);
  p.lightAdaptionPopUpButton()->pickForTesting(1);
  EXPECT_EQ(TypeParam::value(Opt::AutoLowLight), 0);
  EXPECT_FALSE(p.lightAdaptionSlider()->isHidden());
  EXPECT_EQ(p.lightAdaptionSlider()->intValue(), 20);
  EXPECT_EQ(this->layouts, 3);

  auto before = TypeParam::calls().size();
  p.touchUpSlider()->moveForTesting(71.6, false);
  p.lightAdaptionSlider()->moveForTesting(12, true);
  p.portraitLightingItem()->toggleView()->toggleForTesting();
  p.autoFrameItem()->toggleView()->toggleForTesting();
  auto calls = TypeParam::calls();
  EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()),
            (std::vector<std::string>{TypeParam::write(Opt::TouchUpLevel, 72), TypeParam::write(Opt::LowLightLevel, 12),
                                      TypeParam::write(Opt::Portrait, 1), TypeParam::write(Opt::AutoFraming, 1)}));
  EXPECT_EQ(this->layouts, 3);

  auto reports = this->interactions();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["name"], 176);
  EXPECT_EQ(reports[0]["context"], "check");
  EXPECT_EQ(reports[1]["name"], 178);
  EXPECT_EQ(reports[2]["name"], 179);
  EXPECT_EQ(reports[2]["context"], localizedString("Manual"));
  EXPECT_EQ(this->logs("enable:"), (std::vector<std::string>{"enable:1", "enable:1", "enable:1", "enable:1"}));
  EXPECT_EQ(this->logs("touch up enable:").size(), 1u);
  EXPECT_EQ(this->logs("light adaption mode auto:0").size(), 1u);
  EXPECT_EQ(this->logs("portrait lighting enable:1").size(), 1u);
  EXPECT_EQ(this->logs("auto frame enable:1").size(), 1u);
}

// Portrait lighting without its component: the prompt of kind 21 as a
// sheet on the panel's window, no progress; a success applies the toggle
// as it is then, anything else turns it off; a success that leaves the
// component missing ends there, off, with no second prompt.
TYPED_TEST(AppearanceContentTest, PortraitLightingDownloadsItsComponentFirst) {
  struct Case {
    const char* name;
    std::vector<VLDownloadResult> results;
    bool installs, on;
    std::vector<std::string> writes;
  };
  const std::vector<Case> cases = {
      {"succeeds", {1}, true, true, {TypeParam::write(Opt::Portrait, 1)}},
      {"fails", {2}, false, false, {}},
      {"cancelled", {0}, false, false, {}},
      {"fails, then Try Again succeeds", {0, 1}, true, false, {TypeParam::write(Opt::Portrait, 0)}},
      {"succeeds, still missing", {1}, false, false, {}},
  };
  auto downloads = download_doubles::install();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam::set(Opt::Portrait, 0);
    downloads.panels->asked.clear();
    downloads.panels->panels.clear();
    downloads.ondemand->setInstalled(VLDownloadTypePinhole, false);
    VLLogSink::shared().takeCapturedLines();
    this->panel = this->make();
    this->showInWindow();
    TypeParam::clearCalls();
    const auto& toggle = this->panel->portraitLightingItem()->toggleView();
    toggle->toggleForTesting();
    auto prompt = downloads.panels->panel(VLDownloadDialogueTypePortraitLighting);
    EXPECT_EQ(downloads.panels->asked, (std::vector<VLDownloadDialogueType>{21}));
    EXPECT_TRUE(prompt->inWindow);
    EXPECT_EQ(prompt->parent.lock(), this->window);
    EXPECT_TRUE(toggle->boolValue());
    EXPECT_TRUE(TypeParam::calls().empty());
    if (c.installs) downloads.ondemand->setInstalled(VLDownloadTypePinhole, true);
    prompt->finish(c.results);
    EXPECT_EQ(toggle->boolValue(), c.on);
    EXPECT_EQ(TypeParam::calls(), c.writes);
    EXPECT_EQ(prompt->requests, 1);
    EXPECT_EQ(this->logs("pinhole download result:").size(), c.results.size());
  }
}

// Turning portrait lighting off writes at once and never prompts.
TYPED_TEST(AppearanceContentTest, TurningPortraitLightingOffNeverPrompts) {
  auto downloads = download_doubles::install();
  downloads.ondemand->setInstalled(VLDownloadTypePinhole, false);
  TypeParam::set(Opt::Portrait, 1);
  this->panel = this->make();
  TypeParam::clearCalls();
  this->panel->portraitLightingItem()->toggleView()->toggleForTesting();
  EXPECT_TRUE(downloads.panels->asked.empty());
  EXPECT_EQ(TypeParam::calls(), (std::vector<std::string>{TypeParam::write(Opt::Portrait, 0)}));
}

// With no road: each toggle the user flips goes back with its line logged,
// the mode logs its line after its report, the sliders drop their values,
// nothing is written and the rest keeps its creation state.
TYPED_TEST(AppearanceContentTest, WithoutTheRoadNothingIsWrittenAndFlippedTogglesGoBack) {
  TypeParam::set(Opt::TouchUp, 1);
  TypeParam::set(Opt::LowLight, 1);
  TypeParam::dropRoad();
  this->panel = this->make();
  auto& p = *this->panel;
  EXPECT_TRUE(p.touchUpSlider()->isHidden());
  EXPECT_TRUE(p.lightAdaptionSlider()->isHidden());
  EXPECT_FALSE(p.lightAdaptionPopUpButton()->isHidden());
  EXPECT_FALSE(p.portraitLightingItem()->isHidden());
  TypeParam::clearCalls();
  std::vector<std::shared_ptr<PVLToggleView>> toggles = {p.touchUpItem()->toggleView(), p.lightAdaptionItem()->toggleView(),
                                                         p.portraitLightingItem()->toggleView()};
  for (const auto& t : toggles) {
    t->toggleForTesting();
    EXPECT_FALSE(t->boolValue());
  }
  p.lightAdaptionPopUpButton()->pickForTesting(1);
  p.touchUpSlider()->moveForTesting(80, true);
  p.lightAdaptionSlider()->moveForTesting(80, true);
  std::string road = TypeParam::kRoad;
  EXPECT_EQ(this->logs(road + " is nil"), (std::vector<std::string>{road + " is nil", road + " is nil",
                                                                      road + " is nil", road + " is nil"}));
  EXPECT_EQ(this->logs("light adaption mode: " + road + " is nil").size(), 1u);
  EXPECT_EQ(this->logs("portrait lighting: " + road + " is nil").size(), 1u);
  EXPECT_EQ(this->interactions().size(), 3u);
  EXPECT_EQ(this->layouts, 0);
  auto calls = TypeParam::calls();
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) {
    return c.rfind("Enable", 0) == 0 || c.rfind("Set", 0) == 0;
  }));
}

// Arrows and Space go to the panel window; other keys to the base.
TYPED_TEST(AppearanceContentTest, ArrowsAndSpaceGoToTheWindow) {
  this->panel = this->make();
  this->showInWindow();
  auto above = std::make_shared<KeyRecorder>();
  this->panel->setNextResponder(above);
  for (std::uint16_t key : {123, 124, 125, 126, 49, 48, 36}) this->panel->keyDown(NSEvent::keyDown(key));
  EXPECT_EQ(this->window->keys, (std::vector<std::uint16_t>{123, 124, 125, 126, 49}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{48, 36}));
}

// The first shown control takes the focus on a later turn, a row by its
// switch; without a window nothing happens.
TYPED_TEST(AppearanceContentTest, InitialFocusGoesToTheFirstShownControl) {
  this->panel = this->make();
  auto& p = *this->panel;
  EXPECT_EQ(p.firstAccessibilityFocusControl(), p.touchUpItem()->toggleView());
  p.touchUpItem()->setHidden(true);
  p.touchUpSlider()->setHidden(false);
  EXPECT_EQ(p.firstAccessibilityFocusControl(), p.touchUpSlider());
  for (const auto& v : p.focusOrderedSubviews()) v->setHidden(true);
  EXPECT_EQ(p.firstAccessibilityFocusControl(), nullptr);
  for (const auto& v : p.focusOrderedSubviews()) v->setHidden(false);
  p.touchUpSlider()->setHidden(true);

  NSAccessibilityResetNotificationsForTesting();
  p.focusInitialAccessibilityElement();
  this->env.runUntilIdle();
  EXPECT_TRUE(NSAccessibilityPostedNotificationsForTesting().empty());

  this->showInWindow();
  p.focusInitialAccessibilityElement();
  EXPECT_NE(this->window->firstResponder(), p.touchUpItem()->toggleView());
  this->env.runUntilIdle();
  EXPECT_EQ(this->window->firstResponder(), p.touchUpItem()->toggleView());
  const auto& posted = NSAccessibilityPostedNotificationsForTesting();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].notification, NSAccessibilityLayoutChangedNotification);
  EXPECT_EQ(posted[1].notification, NSAccessibilityFocusedUIElementChangedNotification);
  EXPECT_EQ(posted[1].element.lock(), p.view());
}

// The announcement: label, "On" or "Off", role, each empty when missing.
TYPED_TEST(AppearanceContentTest, AnnouncesTheTouchUpSwitchAfterTheDelay) {
  this->panel = this->make();
  const auto& toggle = this->panel->touchUpItem()->toggleView();
  toggle->setAccessibilityRoleDescription("switch");
  toggle->setBoolValue(true);
  this->panel->announceTouchUpControlAfterDelay(2.0);
  toggle->setAccessibilityLabel("");
  toggle->setAccessibilityRoleDescription("");
  toggle->setBoolValue(false);
  this->panel->announceTouchUpControlAfterDelay(2.0);
  EXPECT_EQ(VLSpeecher::delayedRequestsForTesting(),
            (std::vector<VLSpeecher::DelayedRequest>{{"Touch up my appearance, On, switch", 2.0}, {", Off, ", 2.0}}));
}

// The main process listens for the realistic-avatar events while shown.
class AppearanceContentEvents : public EffectsTest {};
TEST_F(AppearanceContentEvents, MainRegistersWhileShown) {
  auto made = std::make_shared<VLSTRealisticAvatarAppearanceSettingsViewController>();
  made->view();
  auto& router = VLRouterCenter::shared();
  EXPECT_FALSE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
  made->viewWillAppear();
  EXPECT_TRUE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
  made->viewWillDisappear();
  EXPECT_FALSE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
}

}  // namespace
