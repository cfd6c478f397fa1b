// The appearance panel's content as each refresh shows it: controls, order, layout, locks and portrait lighting's
// state.

#include "src/Avatar/Realistic/AppearanceContentFixture.h"

namespace {

// The fixture template serves directly as the suite, so each test below runs twice, once for
// MainCopy and once for MeetingCopy.
TYPED_TEST_SUITE(AppearanceContentTest, Copies, CopyNames<MainCopy>);

// The panel as built: rows, sliders and the mode pop-up in their creation
// state, the root view dressed, and the focus order handed to it.
TYPED_TEST(AppearanceContentTest, BuiltWithItsControlsInCreationState) {
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(true);
  // Built without make(): no explicit reload has run, so the checks below see the creation state
  // and not a refreshed one.
  auto made = std::make_shared<typename TypeParam::Controller>();
  auto root = made->panelView();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->borderWidth(), 1);
  EXPECT_EQ(root->borderColor(), StarlingColor::colorWithTokenName("borderSubtleNeutral"));
  EXPECT_EQ(root->cornerRadius(), 10);
  EXPECT_EQ(root->accessibilityRole(), NSAccessibilityGroupRole);
  EXPECT_EQ(root->accessibilityIdentifier(), made->className());
  EXPECT_EQ(root->orderedFocusViews(), made->focusOrderedSubviews());
  // The lock test below addresses controls by their index in this order, from 0 for the touch up
  // row to 6 for auto framing. A control inserted here shifts those numbers.
  std::vector<std::shared_ptr<NSView>> order = {made->touchUpItem(),         made->touchUpSlider(),
                                                made->lightAdaptionItem(),   made->lightAdaptionPopUpButton(),
                                                made->lightAdaptionSlider(), made->portraitLightingItem(),
                                                made->autoFrameItem()};
  EXPECT_EQ(made->focusOrderedSubviews(), order);

  EXPECT_TRUE(made->portraitLightingItem()->helpButton()->isHidden() == false);
  EXPECT_TRUE(made->touchUpItem()->helpButton()->isHidden());
  EXPECT_EQ(made->autoFrameItem()->toggleView()->accessibilityLabel(), "LN_Setting_Auto_Framing_923864, new");
  for (const auto& row : made->rows()) EXPECT_TRUE(row->badgeView()->isHidden());
  // Hidden at 50 is how a slider waits until a refresh supplies its level.
  for (const auto& slider : {made->touchUpSlider(), made->lightAdaptionSlider()}) {
    EXPECT_TRUE(slider->isHidden());
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->focusRingType(), NSFocusRingTypeExterior);
    // Fatal on a mismatch, because index 1 is read next.
    ASSERT_EQ(slider->decorations().size(), 2u);
    EXPECT_EQ(slider->decorations()[1].text, "LN_SettingsHigh_167323");
  }
  EXPECT_EQ(made->lightAdaptionSlider()->accessibilityLabel(), "LN_AdjustLowLight_167945");
  const auto& popUp = made->lightAdaptionPopUpButton();
  // Unlike the sliders, the pop-up starts visible; a refresh hides it when low light is off.
  EXPECT_FALSE(popUp->isHidden());
  EXPECT_FALSE(popUp->header());
  // size() is not the number of choices: it is 1 while items() holds two.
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
  // make() has already reloaded once, so its reads are cleared and exactly one further refresh is
  // compared.
  this->panel = this->make();
  TypeParam::clearCalls();
  this->panel->reload();
  EXPECT_EQ(TypeParam::calls(), TypeParam::refreshCalls());

  // With 2 the switch is expected off, yet the slider must show with its 70. Low light gets the
  // same state, so its pop-up must show too.
  TypeParam::set(Opt::TouchUp, 2);
  TypeParam::set(Opt::TouchUpLevel, 70);
  TypeParam::set(Opt::LowLight, 2);
  // Auto mode 0 selects the second entry, Manual at index 1, and with it the slider appears,
  // showing 30.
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
  // Two reloads since make() returned; the one inside make() ran before the block was set.
  EXPECT_EQ(this->layouts, 2);
}
// The column closes up over hidden controls, 16 between and around them;
// one relayout call per refresh, none on the first.
TYPED_TEST(AppearanceContentTest, ColumnClosesUpOverHiddenControls) {
  // Three settings and portrait support go in; the expected tops and the panel's total height come
  // out.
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
  // Rows and sliders are 24 high and the pop-up 32. For "low light Manual", the first row at 16
  // puts the low light row at 16+24+16 = 56, the pop-up at 96, the slider at 96+32+16 = 144,
  // portrait lighting at 184 and auto framing at 224; 24 more and the margin of 16 give the height
  // 264.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam::set(Opt::TouchUp, c.touchUp);
    TypeParam::set(Opt::LowLight, c.lowLight);
    TypeParam::set(Opt::AutoLowLight, c.automatic);
    TypeParam::supportPortrait(c.portrait);
    // The previous case left this at 1.
    this->layouts = 0;
    this->panel = this->make();
    EXPECT_EQ(this->layouts, 0);
    this->layOut();
    auto& p = *this->panel;
    // A hidden view counts as -1 whatever its frame holds, since the frame alone does not tell
    // whether the view is shown.
    auto at = [&](const std::shared_ptr<NSView>& v) { return v->isHidden() ? -1 : this->top(v); };
    EXPECT_EQ(this->top(p.touchUpItem()), 16);
    // Only the first row stands above this slider, so its top is 56 whenever it shows.
    EXPECT_EQ(at(p.touchUpSlider()), c.touchUp ? 56 : -1);
    EXPECT_EQ(this->top(p.lightAdaptionItem()), c.lowLightTop);
    EXPECT_EQ(at(p.lightAdaptionPopUpButton()), c.popUpTop);
    EXPECT_EQ(at(p.lightAdaptionSlider()), c.sliderTop);
    EXPECT_EQ(at(p.portraitLightingItem()), c.portraitTop);
    EXPECT_EQ(this->top(p.autoFrameItem()), c.autoFrameTop);
    EXPECT_EQ(this->height(), c.height);
    EXPECT_EQ(p.lightAdaptionPopUpButton()->frame().size.width, 150);
    EXPECT_EQ(p.lightAdaptionItem()->frame().size, (NSSize{kWidth - 32, 24}));
    // The block is in place now, so this one reload has to raise the count from 0 to exactly 1.
    p.reload();
    EXPECT_EQ(this->layouts, 1);
  }
}
// A locked or mandated setting greys only its control, its value shown;
// touch up's two reads share one flag, so a locked switch greys the slider.
TYPED_TEST(AppearanceContentTest, ALockGreysItsControlWithTheValueShown) {
  // An index left out of the list is expected enabled, so a lock that greys too much fails as
  // well.
  struct Case {
    Opt locked;
    std::vector<int> disabled;  // indices into the focus order
  };
  // Locking touch up expects 0 and 1, the row and its slider, while locking its level expects 1
  // alone. Low light has no such coupling: its lock leaves the pop-up at 3 and the slider at 4
  // enabled.
  const std::vector<Case> cases = {
      {Opt::TouchUp, {0, 1}},    {Opt::TouchUpLevel, {1}}, {Opt::LowLight, {2}},    {Opt::AutoLowLight, {3}},
      {Opt::LowLightLevel, {4}}, {Opt::Portrait, {5}},     {Opt::AutoFraming, {6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.locked));
    // With these switches on and low light in Manual, all seven controls are visible, which the
    // loop below requires for each of them.
    for (auto o : {Opt::TouchUp, Opt::LowLight, Opt::Portrait, Opt::AutoFraming}) TypeParam::set(o, 1);
    TypeParam::set(Opt::AutoLowLight, 0);
    TypeParam::set(Opt::TouchUpLevel, 40);
    // Locked before make(), so the first refresh already meets the lock.
    TypeParam::lock(c.locked);
    this->panel = this->make();
    auto views = this->panel->focusOrderedSubviews();
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
      // The order mixes rows with plain controls. The cast gives null for the sliders and the
      // pop-up, which are then asked as NSControl.
      auto row = std::dynamic_pointer_cast<VLVEVideoSettingItem>(views[i]);
      bool enabled = row ? row->enabled() : std::dynamic_pointer_cast<NSControl>(views[i])->isEnabled();
      bool shouldBe = std::find(c.disabled.begin(), c.disabled.end(), i) == c.disabled.end();
      EXPECT_EQ(enabled, shouldBe) << i;
      EXPECT_FALSE(views[i]->isHidden()) << i;
      if (row) {
        EXPECT_TRUE(row->toggleView()->boolValue()) << i;
      }
    }
    // Checked under every lock, including the two that grey this slider: 40 has to show either
    // way.
    EXPECT_EQ(this->panel->touchUpSlider()->intValue(), 40);
    // The lock is held by the double, not by the panel; left on, it would grey controls in the
    // next case too.
    TypeParam::lock(c.locked, false);
  }
}
// Portrait lighting greys under a video cut-out or an avatar, still
// showing its state, and hides on a machine without it.
TYPED_TEST(AppearanceContentTest, PortraitLightingGreysUnderCutoutOrAvatarAndHidesWithoutSupport) {
  // On in all four cases, so the switch can be seen to keep its value while greyed or hidden.
  TypeParam::set(Opt::Portrait, 1);
  struct Case {
    const char* name;
    bool cutout, avatar, support, enabled, hidden;
  };
  // Without support the row is expected hidden yet still enabled, so hiding and greying are
  // checked as separate outcomes.
  for (const auto& c : std::vector<Case>{{"free", false, false, true, true, false},
                                         {"cut out", true, false, true, false, false},
                                         {"avatar", false, true, true, false, false},
                                         {"unsupported", false, false, false, true, true}}) {
    SCOPED_TRACE(c.name);
    TypeParam::cutout(c.cutout);
    // In the main process the cut-out arrives over the event bus; running until idle lets it land
    // before the panel's first refresh.
    this->env.runUntilIdle();
    TypeParam::avatar(c.avatar);
    TypeParam::supportPortrait(c.support);
    // Each case sets all three conditions and makes a new panel, so no row state carries over from
    // the case before.
    this->panel = this->make();
    const auto& row = this->panel->portraitLightingItem();
    EXPECT_TRUE(row->toggleView()->boolValue());
    EXPECT_EQ(row->enabled(), c.enabled);
    EXPECT_EQ(row->isHidden(), c.hidden);
  }
}

}  // namespace
