/*
 * Tests the eyebrow and moustache style rows through the page, then their tile models alone. A
 * pick is stored at once only if the component and the style's data are both there; otherwise it
 * waits for a successful prompt or data note, and an applied avatar blocks it altogether. Storing
 * a style keeps the effect's colour and opacity and makes the page rebuild with a colour row below
 * it. The model tests at the end need no page and set the backends' answers directly.
 */
#include <gtest/gtest.h>

#include "AppKit/NSColorPanel.h"
#include "ImageIO/ImageIO.h"
#include "StudioEffectsFixture.h"
#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"
#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"

namespace {

using namespace studio_test;

class StudioStyleRowsTest : public StudioEffectsTest {};

// Gives the tile names in order with a star on each selected one, so a single comparison covers
// both: "Straight*" is a selected Straight. The row must be shown and hold style tiles, as the
// cast's result is used unchecked.
std::vector<std::string> names(VLVirtualEffectsPage& page, const std::shared_ptr<VLVirtualEffectsSection>& row) {
  std::vector<std::string> out;
  auto section = StudioEffectsTest::sectionOf(page, row);
  for (std::int64_t i = 0; i < page.collectionView()->numberOfItemsInSection(section); ++i) {
    auto t = std::dynamic_pointer_cast<VLStudioEffectTile<VLVirtualEffectsItemModelBase>>(
        velt_testing::EffectsPageTestApi(page).reachItem({section, i}));
    out.push_back(t->model()->name() + (t->model()->isSelected() ? "*" : ""));
  }
  return out;
}

TEST_P(StudioStyleRowsTest, RowsListNoneThenTheBackendsStylesAndSelectWhatIsStored) {
  seedStyles(kEyebrows, {style(3, 0, "Arch"), style(3, 1, "Straight")});
  seedStyles(kMoustache, {style(2, 0, "Walrus")});
  // Index 1 is the backend's number. None takes tile 0, so this style is tile 2.
  store(kEyebrows, 3, 1, 0x141A2D, 50, false);
  auto page = openPage();
  auto r = rows(*page);
  EXPECT_EQ(names(*page, r.eyebrows), (std::vector<std::string>{"LN_None_75803", "Arch", "Straight*"}));
  EXPECT_EQ(names(*page, r.moustache), (std::vector<std::string>{"LN_None_75803*", "Walrus"}));
  EXPECT_TRUE(r.eyebrows->needCheckPinhole());
  EXPECT_FALSE(r.moustache->needCheckPinhole());

  auto t = tile(*page, r.eyebrows, 2);
  EXPECT_EQ(t->accessibilityValue(), "LN_Eyebrows_189569, Straight");
  // None is counted in the position, so two styles make three.
  EXPECT_EQ(t->accessibilityPosition(), "3 of 3");
  auto header =
      std::dynamic_pointer_cast<VLContentSupplementaryView>(velt_testing::EffectsPageTestApi(*page).reachSupplementary(
          NSCollectionElementKindSectionHeader, sectionOf(*page, r.moustache)));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->title(), "LN_Moustache_List_Title_189569");
  EXPECT_EQ(r.moustache->referenceSizeForHeaderInSection(0).height, 30);

  // Without the backend only None is left (the page then drops the group).
  removeBackend();
  r.eyebrows->reloadData();
  // Asks the row itself, since the page no longer gives it a section to look in.
  EXPECT_EQ(r.eyebrows->numberOfItems(), 1);
}

TEST_P(StudioStyleRowsTest, MeetingRowsNeedTheConferenceContext) {
  if (isMain()) GTEST_SKIP() << "the main process asks no conference";
  seedStyles(kEyebrows, {style(3, 0, "Arch")});
  auto page = openPage();
  auto row = rows(*page).eyebrows;
  EXPECT_EQ(row->numberOfItems(), 2);
  // The styles stay seeded and the interface stays present; losing the context alone must empty
  // the list down to None.
  egret_controls::setConfContextPresent(false);
  row->reloadData();
  EXPECT_EQ(row->numberOfItems(), 1);
}

TEST_P(StudioStyleRowsTest, APickWithDataStoresTheStyleAtOnceKeepingItsColour) {
  seedStyles(kEyebrows, {style(3, 0, "Arch")});
  seedStyles(kMoustache, {style(2, 4, "Walrus")});
  setReady(3, 0);
  setReady(2, 4);
  // No style is applied, but a custom colour and an opacity of 70 are left over; the pick below
  // has to take them up unchanged.
  store(kMoustache, -1, -1, 0x0000FF, 70, true);
  auto page = openPage();
  auto r = rows(*page);

  click(*page, r.eyebrows, 1);
  auto eyebrows = stored(kEyebrows);
  ASSERT_TRUE(eyebrows);
  EXPECT_EQ(eyebrows->type, 3);
  EXPECT_EQ(eyebrows->index, 0);
  // The main process starts from its default brown at half opacity.
  EXPECT_EQ(eyebrows->color, isMain() ? 0x141A2Du : 0u);
  EXPECT_EQ(eyebrows->opacity, isMain() ? 50 : 0);
  EXPECT_TRUE(interactions().empty()) << "eyebrow picks are not tracked";

  click(*page, r.moustache, 1);
  auto moustache = stored(kMoustache);
  EXPECT_EQ(moustache->index, 4);
  EXPECT_EQ(moustache->color, 0x0000FFu);
  EXPECT_EQ(moustache->opacity, 70);
  EXPECT_EQ(moustache->isCustom, 1);
  ASSERT_EQ(interactions().size(), 1u);
  // A moustache pick is tracked, with the style's own name as its context, while the eyebrow pick
  // before it added no event.
  EXPECT_EQ(interactions()[0]["name"], 26);
  EXPECT_EQ(interactions()[0]["context"], "Walrus");

  // The page rebuilt with the colour rows of the applied styles.
  EXPECT_GE(sectionOf(*page, r.eyebrowColors), 0);
  // The colour row comes straight after its style row, so the moustache row has moved down by
  // then.
  EXPECT_EQ(sectionOf(*page, r.eyebrowColors), sectionOf(*page, r.eyebrows) + 1);

  // A selected tile is not deselected by a second click.
  click(*page, r.moustache, 1);
  // The count stays at one because a click on the selected tile is ignored, not handled as a new
  // pick.
  EXPECT_EQ(interactions().size(), 1u);

  // None closes the colour panel and clears the style, keeping colour and opacity.
  NSColorPanel::sharedColorPanel()->makeKeyAndOrderFront();
  click(*page, r.moustache, 0);
  EXPECT_FALSE(NSColorPanel::sharedColorPanel()->isVisible());
  moustache = stored(kMoustache);
  EXPECT_EQ(moustache->index, -1);
  EXPECT_EQ(moustache->color, 0x0000FFu);
  EXPECT_EQ(moustache->opacity, 70);
  // With no style applied there is nothing to colour, so the row leaves the page and sectionOf
  // gives -1.
  EXPECT_LT(sectionOf(*page, r.moustacheColors), 0);
}

TEST_P(StudioStyleRowsTest, AStyleWithoutDataWaitsForItsNote) {
  seedStyles(kMoustache, {style(2, 0, "Walrus"), style(2, 1, "Pencil")});
  auto page = openPage();
  auto r = rows(*page);
  // Tile 2 is Pencil, index 1. Neither style is marked ready, so the pick has to wait.
  click(*page, r.moustache, 2);
  EXPECT_EQ(interactions().size(), 1u) << "tracked before it waits";
  EXPECT_FALSE(stored(kMoustache) && stored(kMoustache)->index == 1);
  // A waiting pick already counts for this check, before anything is stored.
  EXPECT_TRUE(r.moustache->needCheckPinhole());

  // A failed note only redraws; the pick keeps waiting.
  int redraws = page->collectionView()->reloadCountForTesting();
  postDataNote(kMoustache.cate, 2, 1, false);
  EXPECT_GT(page->collectionView()->reloadCountForTesting(), redraws);
  EXPECT_FALSE(stored(kMoustache) && stored(kMoustache)->index >= 0);

  setReady(2, 1);
  // The note names type 2 and index 1, matching the waiting pick, which is now stored without
  // another click.
  postDataNote(kMoustache.cate, 2, 1, true);
  ASSERT_TRUE(stored(kMoustache));
  EXPECT_EQ(stored(kMoustache)->index, 1);
}

TEST_P(StudioStyleRowsTest, NotesAreIgnoredWhileThePageIsHidden) {
  seedStyles(kEyebrows, {style(3, 0, "Arch")});
  auto page = openPage();
  click(*page, rows(*page).eyebrows, 1);
  // The page is still held by the local pointer, so it is being hidden, not destroyed, that makes
  // it ignore the note.
  mgr().closeVirtualEffectsWindow();
  setReady(3, 0);
  postDataNote(kEyebrows.cate, 3, 0, true);
  EXPECT_FALSE(stored(kEyebrows) && stored(kEyebrows)->index == 0);
}

TEST_P(StudioStyleRowsTest, AMissingComponentIsPromptedForAndOnlySuccessStores) {
  seedStyles(kEyebrows, {style(3, 0, "Arch")});
  // With the data ready, only the missing component stands between the click and the store.
  setReady(3, 0);
  ondemand->missing.insert(4);
  auto page = openPage();
  auto r = rows(*page);
  // Success has to come last: once stored, the style would be selected and a further click would
  // do nothing. That the prompt returns in each round shows that a failed or cancelled pick does
  // not stay selected.
  for (VLDownloadResult result : {VLDownloadResultFailed, VLDownloadResultCancelled, VLDownloadResultSucceeded}) {
    SCOPED_TRACE(result);
    click(*page, r.eyebrows, 1);
    ASSERT_TRUE(prompt());
    // The prompt must be attached to the window that shows this page.
    EXPECT_EQ(prompt()->parent.lock(), page->view()->window());
    prompt()->finish({result});
    bool saved = stored(kEyebrows) && stored(kEyebrows)->index == 0;
    EXPECT_EQ(saved, result == VLDownloadResultSucceeded);
  }
}

// While the component is missing, a note prompts only for the style still selected.
TEST_P(StudioStyleRowsTest, ANoteForAStyleNoLongerSelectedOnlyReloads) {
  seedStyles(kEyebrows, {style(3, 0, "Arch"), style(3, 1, "Straight")});
  // Only Straight is ready, so the two clicks below are held back for different reasons: Arch by
  // its data, Straight by the component.
  setReady(3, 1);
  auto page = openPage();
  auto r = rows(*page);
  click(*page, r.eyebrows, 1);  // Arch: its data is missing
  ondemand->missing.insert(4);
  click(*page, r.eyebrows, 2);  // Straight: ready, the prompt comes
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->requests, 1);
  prompt()->finish({VLDownloadResultCancelled});
  // Counted after the cancelled prompt, so that only the reload caused by the note is measured.
  int reloads = page->reloadCount();
  setReady(3, 0);
  postDataNote(kEyebrows.cate, 3, 0, true);
  // Arch is no longer the selected style, so its late data must not bring up a second prompt: the
  // count stays at 1.
  EXPECT_EQ(prompt()->requests, 1);
  EXPECT_EQ(page->reloadCount(), reloads + 1);
  EXPECT_FALSE(stored(kEyebrows) && stored(kEyebrows)->index >= 0);
}

TEST_P(StudioStyleRowsTest, StylesAreRefusedWhileAnAvatarIsApplied) {
  seedStyles(kEyebrows, {style(3, 0, "Arch")});
  setReady(3, 0);
  store(kEyebrows, 3, 0, 0, 0, false);
  setAvatarOn(true);
  auto page = openPage();
  auto r = rows(*page);
  // The style is still stored, but under an avatar it no longer calls for this check.
  EXPECT_FALSE(r.eyebrows->needCheckPinhole());
  click(*page, r.eyebrows, 0);
  // None is refused as well: the click leaves index 0 in place and does not clear it to -1.
  EXPECT_EQ(stored(kEyebrows)->index, 0);
  auto t = std::dynamic_pointer_cast<VLStudioEffectTile<VLVirtualEffectsItemModelBase>>(tile(*page, r.eyebrows, 1));
  EXPECT_EQ(t->model()->disableTip(), "LN_DisableStudioEffectsForUsingAvatar_650330");
  EXPECT_EQ(std::dynamic_pointer_cast<VLStudioEffectTile<VLVirtualEffectsItemModelBase>>(tile(*page, r.eyebrows, 0))
                ->model()
                ->disableTip(),
            "");
  // The tile from before is asked again without a reload, so the tip is worked out on each call,
  // and this reason wins over the avatar, which is still on.
  setDeepfake(true);
  EXPECT_EQ(t->model()->disableTip(), "LN_Deepfake_Disable_StudioEffects_1161823");
}

INSTANTIATE_TEST_SUITE_P(BothCopies, StudioStyleRowsTest, ::testing::Values(false, true), copyParamName);

// The tile model on its own, over the meeting's records.
class StudioItemModelTest : public VeltModuleTest {};

TEST_F(StudioItemModelTest, AppMadeStylesAreNamedAfterTheirApp) {
  // The cases sit on the edges of the range for type 3: 1000001 and 2000000 are inside, 1000000
  // and 2000001 outside. Type 2 keeps its plain name even at 1500000, and an empty name inside the
  // range falls back to a general app name.
  struct Case {
    std::int32_t type, index;
    const char* name;
    const char* expected;
  } cases[] = {
      {3, 1000001, "", "LN_Apps_Filter_Generated_By_Velt App_AppName_495525"},
      {3, 2000000, "Glow", "LN_Apps_Filter_Generated_By_Glow_AppName_495525"},
      {3, 1000000, "", ""},
      {3, 2000001, "", ""},
      {2, 1500000, "Plain", "Plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto record = style(c.type, c.index, c.name);
    auto item = VLVECollectionItemStudioEffectModel::initWithFaceMakeupItem(&record, 2);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name(), c.expected);
    EXPECT_FALSE(item->showIcon());
  }
  // A null record gives no model, so callers have to check the result.
  EXPECT_FALSE(VLVECollectionItemStudioEffectModel::initWithFaceMakeupItem(nullptr, 2));
}

TEST_F(StudioItemModelTest, IconsComeFromThumbnailFilesAndNoneIsDrawn) {
  auto dir = env.tempDirectory();
  auto thumb = (dir / "arch.png").string();
  auto record = style(3, 0, "Arch", thumb);
  auto item = VLSTVirtualEffectsCollectionItemStudioEffectModel::initWithFaceMakeupItem(&record, 3);
  // The missing file is not remembered: the same item finds its image once the file is written
  // below.
  EXPECT_FALSE(item->image()) << "no file yet";
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{56, 56, std::vector<std::uint8_t>(56 * 56 * 4, 90)}, thumb));
  ASSERT_TRUE(item->image());
  EXPECT_EQ(item->image()->name(), "Arch");

  // Index -1 alone makes this the None tile. Its picture is drawn at 112 by 63 without any
  // thumbnail path.
  VLSTVirtualEffectsCollectionItemStudioEffectModel none;
  none.setIndex(-1);
  none.setName("LN_None_75803");
  ASSERT_TRUE(none.image());
  EXPECT_EQ(none.image()->size().width, 112);
  EXPECT_EQ(none.image()->size().height, 63);
  EXPECT_TRUE(none.dataReady());
  // None has no data to fetch, so it is ready from the start and no download begins.
  EXPECT_FALSE(none.startDownloadData());
}

// Effective in the meeting only with its video interface; in the main
// process a missing configuration reads as nothing applied.
TEST_F(StudioItemModelTest, NoneIsEffectiveWithoutABackendOnlyInTheMainProcess) {
  ps_controls::installSimulatedService();
  VLVECollectionItemStudioEffectModel meetingNone;
  meetingNone.setIndex(-1);
  meetingNone.setCategory(2);
  // Without the meeting's video interface even None is not reported as applied.
  EXPECT_FALSE(meetingNone.isEffective());
  egret_controls::setMeetingPresent(true);
  EXPECT_TRUE(meetingNone.isEffective());
  VLVECollectionItemStudioEffectModel other;
  other.setType(3);
  other.setIndex(1);
  other.setCategory(2);
  // The record holds type 3, index 0, while the model is type 3, index 1, so a comparison by type
  // alone would wrongly match.
  egret_controls::setStudioEffectSetting(BskStudioEffectSettingData{2, 3, 0, 0, 0, 0});
  EXPECT_FALSE(other.isEffective()) << "same type, other index";

  VLSTVirtualEffectsCollectionItemStudioEffectModel mainNone;
  mainNone.setIndex(-1);
  mainNone.setCategory(3);
  // The opposite of the meeting's case: with the interface gone, None still counts as applied.
  ps_controls::setInterfaceAvailable("IPSVideoStudioEffectConfig", false);
  EXPECT_TRUE(mainNone.isEffective());
}

}  // namespace
