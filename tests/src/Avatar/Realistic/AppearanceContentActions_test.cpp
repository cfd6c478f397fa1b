// The appearance panel's handlers: writes, logs and telemetry, portrait lighting's download, no road to the settings.

#include "src/Avatar/Realistic/AppearanceContentFixture.h"

namespace {

template <class Copy>
class AppearanceContentActionsTest : public AppearanceContentTest<Copy> {};
TYPED_TEST_SUITE(AppearanceContentActionsTest, Copies, CopyNames<MainCopy>);

// The toggles and the mode log, report and write, then refresh once;
// switching touch up on shows its strength before that refresh. Sliders,
// portrait lighting and auto framing write silently without a refresh.
TYPED_TEST(AppearanceContentActionsTest, HandlersLogReportWriteAndRefresh) {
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
  // Each line names its handler in the copy's class.
  const std::pair<const char*, const char*> handlers[] = {
      {"onTouchUpCheckButton:", "touch up enable:1"},
      {"onLightAdaptionCheckButton:", "light adaption enable:1"},
      {"applyLightAdaptionAuto:context:", "light adaption mode auto:0"},
      {"onPortraitLightingCheckButton:", "portrait lighting enable:1"},
      {"onAutoFrameItem:", "auto frame enable:1"},
  };
  for (const auto& [selector, text] : handlers) {
    auto lines = this->logs(std::string("-[") + TypeParam::kName + " " + selector + "]:");
    ASSERT_EQ(lines.size(), 1u) << selector;
    EXPECT_TRUE(lines[0].ends_with(text)) << lines[0];
  }
}
// Portrait lighting without its component: the prompt of kind 21 as a
// sheet on the panel's window, no progress; a success applies the toggle
// as it is then, anything else turns it off; a success that leaves the
// component missing ends there, off, with no second prompt.
TYPED_TEST(AppearanceContentActionsTest, PortraitLightingDownloadsItsComponentFirst) {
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
TYPED_TEST(AppearanceContentActionsTest, TurningPortraitLightingOffNeverPrompts) {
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
TYPED_TEST(AppearanceContentActionsTest, WithoutTheRoadNothingIsWrittenAndFlippedTogglesGoBack) {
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
  std::vector<std::shared_ptr<PVLToggleView>> toggles = {
      p.touchUpItem()->toggleView(), p.lightAdaptionItem()->toggleView(), p.portraitLightingItem()->toggleView()};
  for (const auto& t : toggles) {
    t->toggleForTesting();
    EXPECT_FALSE(t->boolValue());
  }
  p.lightAdaptionPopUpButton()->pickForTesting(1);
  p.touchUpSlider()->moveForTesting(80, true);
  p.lightAdaptionSlider()->moveForTesting(80, true);
  std::string road = TypeParam::kRoad;
  EXPECT_EQ(this->logs(road + " is nil"),
            (std::vector<std::string>{road + " is nil", road + " is nil", road + " is nil", road + " is nil"}));
  EXPECT_EQ(this->logs("light adaption mode: " + road + " is nil").size(), 1u);
  EXPECT_EQ(this->logs("portrait lighting: " + road + " is nil").size(), 1u);
  EXPECT_EQ(this->interactions().size(), 3u);
  EXPECT_EQ(this->layouts, 0);
  auto calls = TypeParam::calls();
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.rfind("Enable", 0) == 0 || c.rfind("Set", 0) == 0; }));
}

}  // namespace
