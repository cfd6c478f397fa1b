/*
 * Opens the effects page with eyebrow and moustache styles stored, then works the colour rows
 * beneath them: swatches, the shared colour panel and the opacity slider. Most tests seed styles,
 * store a setting, open the page, act on a tile and read the stored record back. Colours are
 * stored with red in the lowest byte, so a stored 0x515C88 is #885C51 on screen. Every test runs
 * for both copies, and the colour panel is one object shared by all rows.
 */
#include <gtest/gtest.h>

#include "AppKit/NSApplication.h"
#include "AppKit/NSColorPanel.h"
#include "AppKit/NSSlider.h"
#include "Starling/NSView+VLRectInScreen.h"
#include "Starling/VLHexColor.h"
#include "StudioEffectsFixture.h"
#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"
#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"

namespace {

using namespace studio_test;

class StudioColorRowsTest : public StudioEffectsTest {
 protected:
  // The eyebrows style 3/0 applied with a colour, and the page open.
  std::shared_ptr<VLVirtualEffectsPage> openWithEyebrows(std::uint64_t stored, bool custom, std::uint8_t opacity = 40) {
    // Both kinds get a style to choose from, but only eyebrows are stored as applied, so the
    // moustache colour row stays hidden. The record is stored before the page opens, so the page
    // finds it there.
    seedStyles(kEyebrows, {style(3, 0, "Arch")});
    seedStyles(kMoustache, {style(2, 0, "Walrus")});
    store(kEyebrows, 3, 0, stored, opacity, custom);
    return openPage();
  }
  // Both styles applied in Soft Brown, not custom.
  std::shared_ptr<VLVirtualEffectsPage> openWithBothStyles() {
    seedStyles(kEyebrows, {style(3, 0, "Arch")});
    seedStyles(kMoustache, {style(2, 0, "Walrus")});
    // Both records start out equal, so a later difference shows which row wrote.
    store(kEyebrows, 3, 0, 0x515C88, 40, false);
    store(kMoustache, 2, 0, 0x515C88, 40, false);
    return openPage();
  }
  static std::shared_ptr<NSColorPanel> panel() { return NSColorPanel::sharedColorPanel(); }
};

TEST_P(StudioColorRowsTest, SwatchesShowTheStoredColourAndFlag) {
  // selected lists swatch positions counted from 0; the own colour sits last, at 5. The first and
  // third cases store the same colour and differ only in the flag, which moves the selection from
  // 2 to 5: the flag outranks a matching fixed colour.
  struct Case {
    const char* what;
    std::uint64_t stored;
    bool custom;
    std::vector<int> selected;
    bool ownHasColor;
  } cases[] = {
      {"third fixed colour", 0x515C88, false, {2}, false},  // #885C51, red lowest
      {"no fixed colour matches", 0x563412, false, {}, false},
      {"own colour", 0x515C88, true, {5}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = openWithEyebrows(c.stored, c.custom);
    auto row = rows(*page).eyebrowColors;
    ASSERT_GE(sectionOf(*page, row), 0);
    EXPECT_EQ(selected(*page, row), c.selected);
    auto own = swatch(*page, row, 5);
    EXPECT_TRUE(own->isCustomized());
    EXPECT_EQ(own->name(), "LN_Select_Own_Color_189569");
    // A colour that matches no swatch does not fill the own swatch; only the flag does.
    EXPECT_EQ(own->color().has_value(), c.ownHasColor);
    if (c.ownHasColor) {
      EXPECT_EQ(own->color()->light(), 0x885C51u);
    }
    EXPECT_EQ(tile(*page, row, 2)->accessibilityValue(), "eyebrows color, LN_Soft_Brown_189569");
    // Positions are spoken from one, so index 2 of the six swatches reads as 3.
    EXPECT_EQ(tile(*page, row, 2)->accessibilityPosition(), "3 of 6");
  }
}

TEST_P(StudioColorRowsTest, ARowShowsOnlyWhileItsStyleIsAppliedAndNoAvatarIs) {
  auto page = openWithEyebrows(0x141A2D, false);
  auto r = rows(*page);
  EXPECT_GE(sectionOf(*page, r.eyebrowColors), 0);
  // A negative section index means the row is not on the page.
  EXPECT_LT(sectionOf(*page, r.moustacheColors), 0);
  setAvatarOn(true);
  // The eyebrows style is still applied, so after this reload the avatar alone accounts for the
  // row being gone.
  page->reloadData();
  EXPECT_LT(sectionOf(*page, r.eyebrowColors), 0);
}

TEST_P(StudioColorRowsTest, AMissingMainEntryReadsTheDefaultColoursAndStaysHidden) {
  if (!isMain()) GTEST_SKIP() << "the meeting's default is black and empty";
  // Made without a page and with nothing stored, so the record read below consists of defaults.
  auto row = VLSTVirtualEffectsCollectionMoustacheColorsViewModel::create(std::make_shared<VLContentCollectionView>());
  auto record = row->currentStudioEffectSetting();
  EXPECT_EQ(record.color, 0x141A2Du);
  EXPECT_EQ(record.opacity, 50);
  // An index of -1 stands for no style applied, which is why the row is not enabled although it
  // has a colour and an opacity.
  EXPECT_EQ(record.index, -1);
  EXPECT_FALSE(row->enable());
  auto lip = VLSTVirtualEffectsCollectionLipViewModel::create(std::make_shared<VLContentCollectionView>());
  EXPECT_EQ(lip->currentStudioEffectSetting().color, 0x020373u);  // #730302
  EXPECT_EQ(lip->currentStudioEffectSetting().opacity, 50);
}

TEST_P(StudioColorRowsTest, TheOwnColourComesFromTheColourPanel) {
  auto page = openWithEyebrows(0x515C88, false);
  auto row = rows(*page).eyebrowColors;
  // Kept to show that opening the panel writes nothing, and that a pick leaves the opacity as it
  // was.
  auto before = stored(kEyebrows);

  // No own colour yet: the panel opens beside the swatch and nothing is selected.
  click(*page, row, 5);
  EXPECT_EQ(selected(*page, row), std::vector<int>{2});
  EXPECT_EQ(stored(kEyebrows)->color, before->color);
  ASSERT_TRUE(panel()->isVisible());
  auto at = rectInScreen(*tile(*page, row, 5)->view());
  double cx = at.origin.x + at.size.width / 2, cy = at.origin.y + at.size.height / 2;
  // Screen coordinates grow upwards and a frame's origin is its lower left corner. For a swatch
  // centred at (100, 300) and a panel 200 high the origin is (108, 92), which puts the panel's top
  // left corner 8 right of and 8 below the centre.
  EXPECT_EQ(panel()->frame().origin.x, cx + 8);
  EXPECT_EQ(panel()->frame().origin.y, cy - panel()->frame().size.height - 8);
  EXPECT_EQ(panel()->level(), 101);
  // A continuous panel would send its action repeatedly during a drag, and each one would be
  // stored.
  EXPECT_FALSE(panel()->isContinuous());
  EXPECT_EQ(NSApplication::shared().activationsIgnoringOthersForTesting(), 1);
  EXPECT_TRUE(env.logContains("isExit = 0, localPoint = "));

  // A pick is stored as the own colour and selects the own swatch.
  panel()->pickColorForTesting(NSColorFromHex(0x102030));
  // The picked #102030 with its bytes turned round for storage.
  EXPECT_EQ(stored(kEyebrows)->color, 0x302010u);
  EXPECT_EQ(stored(kEyebrows)->isCustom, 1);
  EXPECT_EQ(stored(kEyebrows)->opacity, before->opacity);
  EXPECT_EQ(stored(kEyebrows)->index, 0);
  EXPECT_EQ(selected(*page, row), std::vector<int>{5});
  EXPECT_EQ(swatch(*page, row, 5)->color()->light(), 0x102030u);

  // A fixed colour replaces it and closes the panel; once the row is
  // rebuilt the own colour is gone.
  click(*page, row, 0);
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_EQ(stored(kEyebrows)->color, 0x141A2Du);
  EXPECT_EQ(stored(kEyebrows)->isCustom, 0);
  // The rebuilt row has only the stored record to go by, and that no longer carries an own colour.
  // So the click on swatch 5 opens the panel again and leaves swatch 0 selected.
  page->reloadData();
  click(*page, row, 5);
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_EQ(selected(*page, row), std::vector<int>{0});
}

TEST_P(StudioColorRowsTest, PicksWithoutSRGBOrWhileDisabledAreIgnored) {
  auto page = openWithEyebrows(0x515C88, false);
  auto row = rows(*page).eyebrowColors;
  click(*page, row, 5);
  // A pattern colour cannot be converted to sRGB, so there are no components to store.
  panel()->pickColorForTesting(NSColor::withPatternImage("stripes"));
  EXPECT_TRUE(env.logContains("sRGBColor = nil, return"));
  EXPECT_EQ(stored(kEyebrows)->isCustom, 0);

  store(kEyebrows, -1, -1, 0x515C88, 40, false);  // the style was removed meanwhile
  // The panel is still open from before the style went away, so the row has to check its state
  // when the pick arrives, not only when the panel opens.
  panel()->pickColorForTesting(NSColorFromHex(0x102030));
  EXPECT_EQ(stored(kEyebrows)->color, 0x515C88u);
  EXPECT_EQ(stored(kEyebrows)->isCustom, 0);
}

TEST_P(StudioColorRowsTest, ThePanelBelongsToTheRowThatOpenedItLast) {
  auto page = openWithBothStyles();
  auto r = rows(*page);
  click(*page, r.eyebrowColors, 5);
  // Opening from a second row takes the panel over instead of adding a listener: the pick below
  // reaches the moustache record alone.
  click(*page, r.moustacheColors, 5);
  // The log reads 1 here because the panel was already open; a first opening logs 0.
  EXPECT_TRUE(env.logContains("isExit = 1, localPoint = "));
  panel()->pickColorForTesting(NSColorFromHex(0x102030));
  EXPECT_EQ(stored(kMoustache)->isCustom, 1);
  EXPECT_EQ(stored(kEyebrows)->isCustom, 0);

  // The user closes it: the owner is let go and the next pick reaches nobody.
  panel()->performClose();
  // The panel outlives the rows, so target, delegate and action must all be cleared or a later
  // pick would still find the old row.
  EXPECT_FALSE(panel()->target());
  EXPECT_FALSE(panel()->delegate());
  EXPECT_FALSE(panel()->hasAction());

  // The manager closes it whoever holds it.
  click(*page, r.eyebrowColors, 5);
  ASSERT_TRUE(panel()->isVisible());
  // Called on the manager, which did not open the panel itself; the eyebrow row did.
  mgr().closeColorPanelIfNeed();
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_FALSE(panel()->target());
}

TEST_P(StudioColorRowsTest, MoustacheColoursAreTrackedAndEyebrowColoursAreNot) {
  auto page = openWithBothStyles();
  auto r = rows(*page);
  // Clicked first, while nothing is recorded yet, so the single entry found later can only come
  // from the moustache click.
  click(*page, r.eyebrowColors, 1);
  EXPECT_TRUE(interactions().empty());
  click(*page, r.moustacheColors, 1);
  ASSERT_EQ(interactions().size(), 1u);
  EXPECT_EQ(interactions()[0]["name"], 24);
  EXPECT_EQ(interactions()[0]["context"], "LN_Caramel_189569");
  // Swatch 1, #6C4037 on screen.
  EXPECT_EQ(stored(kMoustache)->color, 0x37406Cu);
}

TEST_P(StudioColorRowsTest, TheOpacitySliderStoresEachValueAndKeepsTheRest) {
  auto page = openWithEyebrows(0x563412, true, 35);
  auto row = rows(*page).eyebrowColors;
  // The slider lives in the footer of the colour row's own section, so it can be reached only
  // while that row is shown.
  auto footer =
      std::dynamic_pointer_cast<VLStudioEffectOpacityView>(velt_testing::EffectsPageTestApi(*page).reachSupplementary(
          NSCollectionElementKindSectionFooter, sectionOf(*page, row)));
  ASSERT_TRUE(footer);
  auto slider = footer->opacitySlider();
  EXPECT_EQ(slider->integerValue(), 35);
  EXPECT_EQ(slider->maxValue(), 100);
  EXPECT_EQ(slider->accessibilityLabel(), "LN_Eyebrow_Opacity_Acc_189569");
  // Moves from 35 to the maximum of 100. Colour, flag, type and index share the record with the
  // opacity, so the write has to carry them over; the checks below cover each.
  slider->moveToForTesting(100);
  auto after = stored(kEyebrows);
  EXPECT_EQ(after->opacity, 100);
  EXPECT_EQ(after->color, 0x563412u);
  EXPECT_EQ(after->isCustom, 1);
  EXPECT_EQ(after->type, 3);
  EXPECT_EQ(after->index, 0);
}

// Stands before the last TEST_P, which still runs for both values because GoogleTest expands the
// suites at start-up.
INSTANTIATE_TEST_SUITE_P(BothCopies, StudioColorRowsTest, ::testing::Values(false, true), copyParamName);

// The swatch model: disabled for every swatch while an avatar is applied,
// with its tip on all but None; deepfake-safe mode first.
TEST_P(StudioColorRowsTest, SwatchesAreDisabledByDeepfakeModeAndAvatars) {
  // Held by their common base so that one set of expectations serves both copies.
  std::shared_ptr<VLStudioEffectColorItemModelBase> none, fixed;
  if (isMain()) {
    none = std::make_shared<VLSTVirtualEffectsCollectionColorItemModel>();
    fixed = std::make_shared<VLSTVirtualEffectsCollectionColorItemModel>();
  } else {
    none = std::make_shared<VLVECollectionColorItemModel>();
    fixed = std::make_shared<VLVECollectionColorItemModel>();
  }
  none->setIsNone(true);
  EXPECT_FALSE(fixed->isSelected() || fixed->isCustomized() || fixed->isNone());
  EXPECT_EQ(fixed->type(), 0);
  EXPECT_TRUE(none->dataReady());
  // With its data ready there is nothing to fetch, so no download starts.
  EXPECT_FALSE(none->startDownloadData());

  // An avatar disables the None swatch too but gives it no tip, while deepfake mode gives both
  // swatches the same tip.
  struct Case {
    bool deepfake, avatar;
    bool disabled;
    const char* tip;
    const char* noneTip;
  } cases[] = {
      {false, false, false, "", ""},
      {false, true, true, "LN_DisableStudioEffectsForUsingAvatar_650330", ""},
      {true, false, true, "LN_Deepfake_Disable_StudioEffects_1161823", "LN_Deepfake_Disable_StudioEffects_1161823"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.deepfake) + std::to_string(c.avatar));
    // The models are not rebuilt between cases, so they must look up the current state on each
    // call.
    setDeepfake(c.deepfake);
    setAvatarOn(c.avatar);
    EXPECT_EQ(fixed->showDisable(), c.disabled);
    EXPECT_EQ(none->showDisable(), c.disabled);
    EXPECT_EQ(fixed->disableTip(), c.tip);
    EXPECT_EQ(none->disableTip(), c.noneTip);
  }
  // A meeting without its video interface disables nothing but for deepfakes.
  setDeepfake(false);
  // The avatar is switched on before the interface goes, and deepfake mode is off, so in a meeting
  // the false answer can only come from the absent interface. The main copy still reports the
  // avatar.
  setAvatarOn(true);
  removeBackend();
  EXPECT_EQ(fixed->showDisable(), isMain());
}

}  // namespace
