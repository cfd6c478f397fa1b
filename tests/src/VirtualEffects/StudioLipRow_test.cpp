/*
 * Tests the lip row, where a user picks a colour and the style comes along unseen: tile 0 is None,
 * 1 to 10 are fixed colours and 11 is the user's own. A pick stores the colour with the type and
 * index of the first seeded style. It is held back while the style's data or the component is
 * missing, and completed by the data note or the prompt's result. Every test runs once per copy.
 */
#include <gtest/gtest.h>

#include "AppKit/NSColorPanel.h"
#include "AppKit/NSSlider.h"
#include "Starling/VLHexColor.h"
#include "StudioEffectsFixture.h"
#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"
#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"

namespace {

using namespace studio_test;

class StudioLipRowTest : public StudioEffectsTest {
 protected:
  // One lip style (after a null-free list of two, the first counts) and the page open.
  std::shared_ptr<VLVirtualEffectsPage> openWithLipStyle(bool ready = true) {
    // The second style is a decoy: if the row took the wrong one, index 8 would appear where the
    // tests expect 7.
    seedStyles(kLip, {style(4, 7, "Lip"), style(4, 8, "Other")});
    setReady(4, 7, ready);
    return openPage();
  }
  std::int64_t count(VLVirtualEffectsPage& page) {
    return page.collectionView()->numberOfItemsInSection(sectionOf(page, rows(page).lip));
  }
  // None and ten fixed colours fill positions 0 to 10, so the own swatch is last of 12.
  static constexpr int kOwn = 11;
};

TEST_P(StudioLipRowTest, TheRowIsNoneAloneWithoutAStyle) {
  // No style is seeded, so a colour would have nothing to be stored with, and only None is
  // offered.
  auto page = openPage();
  EXPECT_EQ(count(*page), 1);
  EXPECT_EQ(selected(*page, rows(*page).lip), std::vector<int>{0});
  EXPECT_EQ(rows(*page).lip->referenceSizeForFooterInSection(0).height, 0) << "no lip colour, no slider";
}

TEST_P(StudioLipRowTest, SwatchesShowTheAppliedLipColour) {
  struct Case {
    const char* what;
    bool applied;
    // Red sits in the low byte: 0x200ABA is red BA, green 0A, blue 20.
    std::uint64_t stored;
    bool custom;
    std::vector<int> selected;
  } cases[] = {
      {"nothing applied", false, 0, false, {0}},
      {"Rouge as a fixed colour", true, 0x200ABA, false, {4}},
      {"Rouge as the own colour", true, 0x200ABA, true, {kOwn}},
      {"black as the own colour", true, 0x000000, true, {kOwn}},
  };
  // The first two applied cases share a colour and differ only in the custom flag, which alone
  // moves the selection from 4 to 11. The last shows that a stored 0 with the flag set is black,
  // not a missing colour.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store(kLip, c.applied ? 4 : -1, c.applied ? 7 : -1, c.stored, 30, c.custom);
    auto page = openWithLipStyle();
    auto row = rows(*page).lip;
    ASSERT_EQ(count(*page), 12);
    EXPECT_EQ(selected(*page, row), c.selected);
    for (int i = 1; i <= kOwn; ++i) {
      EXPECT_EQ(swatch(*page, row, i)->type(), 4);
      EXPECT_EQ(swatch(*page, row, i)->index(), 7);
    }
    auto own = swatch(*page, row, kOwn);
    // The own swatch has a colour only while a custom one is stored; a fixed colour leaves it
    // empty.
    EXPECT_EQ(own->color().has_value(), c.custom);
    EXPECT_EQ(tile(*page, row, 1)->accessibilityValue(), "LN_Lip_Color_189569, LN_Ruby_189569");
  }
}

TEST_P(StudioLipRowTest, AFixedColourOrNoneIsStoredWithTheLipStyle) {
  store(kLip, -1, -1, 0, 30, false);
  if (isMain()) ps_controls::setStudioEffectConfig({});  // no lip entry yet
  auto page = openWithLipStyle();
  auto row = rows(*page).lip;
  click(*page, row, 3);  // Red
  auto lip = stored(kLip);
  ASSERT_TRUE(lip);
  EXPECT_EQ(lip->type, 4);
  EXPECT_EQ(lip->index, 7);
  EXPECT_EQ(lip->color, 0x192FE2u);
  EXPECT_EQ(lip->isCustom, 0);
  // The meeting keeps the 30 stored above. The main process has no entry to keep, so it starts at
  // 50.
  EXPECT_EQ(lip->opacity, isMain() ? 50 : 30);
  ASSERT_EQ(interactions().size(), 1u);
  EXPECT_EQ(interactions()[0]["name"], 22);
  EXPECT_EQ(interactions()[0]["context"], "LN_Red_189569");
  EXPECT_TRUE(row->needCheckPinhole());

  // None wipes the colour as well as the style here, unlike in the moustache row, where the colour
  // stays.
  click(*page, row, 0);
  lip = stored(kLip);
  EXPECT_EQ(lip->type, -1);
  EXPECT_EQ(lip->index, -1);
  EXPECT_EQ(lip->color, 0u);
  EXPECT_FALSE(row->needCheckPinhole());
}

TEST_P(StudioLipRowTest, TheOwnColourIsPickedInTheSharedPanel) {
  auto page = openWithLipStyle();
  auto row = rows(*page).lip;
  click(*page, row, kOwn);
  auto panel = NSColorPanel::sharedColorPanel();
  ASSERT_TRUE(panel->isVisible());
  // Opening the panel applies nothing, so None stays selected until a colour is picked.
  EXPECT_EQ(selected(*page, row), std::vector<int>{0});
  panel->pickColorForTesting(NSColorFromHex(0x0A0B0C));
  // The bytes are reversed on the way in: 0x0A0B0C from the panel is stored as 0x0C0B0A.
  EXPECT_EQ(stored(kLip)->color, 0x0C0B0Au);
  EXPECT_EQ(stored(kLip)->isCustom, 1);
  EXPECT_EQ(stored(kLip)->index, 7);
  EXPECT_EQ(selected(*page, row), std::vector<int>{kOwn});
}

TEST_P(StudioLipRowTest, AColourPickedBeforeTheDataIsAppliedWhenItArrives) {
  auto page = openWithLipStyle(false);
  auto row = rows(*page).lip;
  click(*page, row, kOwn);
  NSColorPanel::sharedColorPanel()->pickColorForTesting(NSColorFromHex(0x0A0B0C));
  EXPECT_FALSE(stored(kLip) && stored(kLip)->index == 7) << "nothing stored while downloading";

  postDataNote(kLip.cate, 4, 7, false);  // a failed download only redraws
  EXPECT_FALSE(stored(kLip) && stored(kLip)->index == 7);
  setReady(4, 7);
  // No second pick is made: the colour outlived the failed note, and this one stores it.
  postDataNote(kLip.cate, 4, 7, true);
  ASSERT_TRUE(stored(kLip));
  EXPECT_EQ(stored(kLip)->color, 0x0C0B0Au);
  EXPECT_EQ(stored(kLip)->isCustom, 1);
  EXPECT_EQ(stored(kLip)->index, 7);
}

TEST_P(StudioLipRowTest, ARebuildForgetsAWaitingColour) {
  auto page = openWithLipStyle(false);
  auto row = rows(*page).lip;
  click(*page, row, kOwn);
  NSColorPanel::sharedColorPanel()->pickColorForTesting(NSColorFromHex(0x0A0B0C));
  // The reload drops the waiting colour, so the same note that stores it in the test above now
  // changes nothing.
  page->reloadData();
  setReady(4, 7);
  postDataNote(kLip.cate, 4, 7, true);
  EXPECT_FALSE(stored(kLip) && stored(kLip)->index == 7);
}

TEST_P(StudioLipRowTest, AMissingComponentIsPromptedForBeforeSavingOrOpeningThePanel) {
  auto page = openWithLipStyle();
  auto row = rows(*page).lip;
  // The style's data is ready, so the component is the only thing holding the pick back.
  ondemand->missing.insert(4);
  click(*page, row, 2);
  ASSERT_TRUE(prompt());
  prompt()->finish({VLDownloadResultFailed});
  EXPECT_FALSE(stored(kLip) && stored(kLip)->index == 7);
  // The failed attempt left the swatch unselected, so the same click asks again.
  click(*page, row, 2);
  prompt()->finish({VLDownloadResultSucceeded});
  EXPECT_EQ(stored(kLip)->color, 0x7043E0u);

  // The own swatch asks for the component before the panel opens.
  click(*page, row, kOwn);
  // Asking whether the panel exists comes first, because sharedColorPanel() would create it.
  EXPECT_FALSE(NSColorPanel::sharedColorPanelExists() && NSColorPanel::sharedColorPanel()->isVisible());
  ondemand->missing.erase(4);
  prompt()->finish({VLDownloadResultSucceeded});
  EXPECT_TRUE(NSColorPanel::sharedColorPanel()->isVisible());
}

TEST_P(StudioLipRowTest, TheSliderShowsWhileALipColourIsAppliedAndNoAvatarIs) {
  store(kLip, 4, 7, 0x200ABA, 30, false);
  auto page = openWithLipStyle();
  auto row = rows(*page).lip;
  EXPECT_EQ(row->referenceSizeForFooterInSection(0).height, 60);
  auto footer =
      std::dynamic_pointer_cast<VLStudioEffectOpacityView>(velt_testing::EffectsPageTestApi(*page).reachSupplementary(
          NSCollectionElementKindSectionFooter, sectionOf(*page, row)));
  ASSERT_TRUE(footer);
  EXPECT_EQ(footer->opacitySlider()->accessibilityLabel(), "LN_Lip_Opacity_Acc_189569");
  footer->opacitySlider()->moveToForTesting(80);
  // Moving the slider rewrites the opacity alone; the colour must stay as it was.
  EXPECT_EQ(stored(kLip)->opacity, 80);
  EXPECT_EQ(stored(kLip)->color, 0x200ABAu);

  setAvatarOn(true);
  // The footer's height depends on the avatar answer, which the page takes up on reload.
  page->reloadData();
  EXPECT_EQ(row->referenceSizeForFooterInSection(0).height, 0);
  EXPECT_FALSE(
      std::dynamic_pointer_cast<VLStudioEffectOpacityView>(velt_testing::EffectsPageTestApi(*page).reachSupplementary(
          NSCollectionElementKindSectionFooter, sectionOf(*page, row))));
  // The tile is still there to be clicked, so the helper's assertion holds, but the click must
  // store nothing.
  click(*page, row, 2);
  EXPECT_EQ(stored(kLip)->color, 0x200ABAu) << "every swatch is disabled";
}

INSTANTIATE_TEST_SUITE_P(BothCopies, StudioLipRowTest, ::testing::Values(false, true), copyParamName);

}  // namespace
