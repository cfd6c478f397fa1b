/*
 * Checks the sections that frame the effects list, in both the meeting and the main copy: the
 * studio effects head and footer, and the one-tile video and appearance sections. The tests are
 * parameterised on a bool, and isMain() decides which classes are built, which fake backend is
 * given its answers and which call log is read. Sections are created on demand over one shared
 * collection view 400 wide, and the expected sizes rest on that width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLContentSupplementaryView.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

// The backend's query names per copy: meeting, main.
struct Query {
  // answer() passes one of these two strings to the backend of the running copy, so a test can set
  // a switch without branching.
  const char* meeting;
  const char* main;
};
const Query kCanFaceMakeup{"CanSupportFaceMakeup", "IsSupportFaceMakeup"};
const Query kVBLocked{"IsVideoVirtualBkgndLocked", "IsVideoVirtualBkgndLocked"};
const Query kVBEnabled{"IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled"};
const Query kFilters{"IsFaceMakeupEnabled", "IsVideoFilterEnabled"};
// The two spellings differ by one letter, "Effects" against "Effect"; each has to match the name
// its own backend uses.
const Query kStudio{"IsStudioEffectsEnabled", "IsStudioEffectEnabled"};
const Query kCanLight{"CanSupportPortraitLighting", "IsSupportPortraitLighting"};

class FrameSectionsTest : public EffectsBothCopiesTest {
 protected:
  // The view is made after the base set-up has succeeded. Its width of 400 is the one that
  // reappears in the header, footer and tile sizes.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {400, 300}});
    view->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
  }
  // Sets the answer in one backend only, the one that the copy under test reads.
  void answer(const Query& q, std::int64_t value) {
    if (isMain())
      ps_controls::setAnswer(q.main, value);
    else
      egret_controls::setAnswer(q.meeting, value);
  }
  // Builds a new section at each call, so no state is carried over from one check to the next.
  std::shared_ptr<VLVirtualEffectsSection> head() {
    if (isMain()) return std::make_shared<VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel>(view);
    return std::make_shared<VLVECollectionStudioEffectsHeadViewModel>(view);
  }
  std::shared_ptr<VLVirtualEffectsSection> footer() {
    if (isMain()) return std::make_shared<VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel>(view);
    return std::make_shared<VLVECollectionStudioEffectsFooterViewModel>(view);
  }
  // The arguments are given meeting class first, main class second. Each branch has its own
  // variable because the two types differ, and setScene is called before the result is narrowed to
  // the shared base type.
  template <class Meeting, class Main>
  std::shared_ptr<VLVirtualEffectsSection> section() {
    if (isMain()) {
      auto made = std::make_shared<Main>(view);
      made->setScene(2);
      return made;
    }
    auto made = std::make_shared<Meeting>(view);
    made->setScene(2);
    return made;
  }
  // Keeps the studio effects writes, in order and with their arguments, from everything logged so
  // far in the test. A second write therefore makes the list longer and does not replace the
  // first.
  std::vector<std::string> persistCalls() {
    std::vector<std::string> all = isMain() ? ps_controls::events() : egret_controls::calls();
    std::vector<std::string> writes;
    std::copy_if(all.begin(), all.end(), std::back_inserter(writes),
                 [](const std::string& c) { return c.rfind("SetStudioEffectSettingPersist", 0) == 0; });
    return writes;
  }
  std::shared_ptr<VLContentCollectionView> view;
};

// The cases amount to this: face makeup must be supported and the studio switch on, and the group
// still hides if backgrounds are locked off while filters are off too.
TEST_P(FrameSectionsTest, GroupShowsOnlyWhereStudioEffectsAreAllowed) {
  struct Case {
    int canFaceMakeup, vbLocked, vbEnabled, filters, studio;
    bool shown;
  };
  // Columns follow the struct: 1, 1, 0, 0, 1 means supported, backgrounds locked, backgrounds off,
  // filters off, studio on, and gives hidden. Changing the fourth value to 1 gives shown.
  const Case cases[] = {
      {0, 0, 1, 1, 1, false},                         // no face makeup on this machine
      {1, 1, 0, 0, 1, false},                         // backgrounds locked off, filters off
      {1, 1, 0, 1, 1, true},                          // ... filters on: follows the studio switch
      {1, 1, 0, 1, 0, false}, {1, 0, 0, 0, 1, true},  // backgrounds not locked: the studio switch alone
      {1, 0, 0, 0, 0, false}, {1, 1, 1, 0, 1, true},  // locked on
  };
  // All five answers are written in each round, so nothing from the previous case leaks in. A
  // failure prints them as a run of digits, such as 11001.
  for (const auto& c : cases) {
    answer(kCanFaceMakeup, c.canFaceMakeup);
    answer(kVBLocked, c.vbLocked);
    answer(kVBEnabled, c.vbEnabled);
    answer(kFilters, c.filters);
    answer(kStudio, c.studio);
    EXPECT_EQ(head()->enable(), c.shown) << c.canFaceMakeup << c.vbLocked << c.vbEnabled << c.filters << c.studio;
  }
  // The footer is added with the group, never on its own answer.
  EXPECT_FALSE(footer()->enable());
}

TEST_P(FrameSectionsTest, HeadAndFooterFrameTheGroupWithoutItems) {
  auto h = head();
  auto f = footer();
  for (const auto& section : {h, f}) {
    // With no items, a frame section adds nothing to select or measure; it contributes only its
    // header or footer.
    EXPECT_EQ(section->numberOfItems(), 0);
    EXPECT_EQ(section->sizeForItemAtIndexPath({0, 0}), NSSize{});
    EXPECT_FALSE(section->shouldChangeVLSelect(true, {0, 0}));
  }
  // The head takes up space only as a header and the footer only as a footer; the opposite sizes
  // are zero, so no blank band appears between them and the group.
  EXPECT_EQ(h->referenceSizeForHeaderInSection(0), (NSSize{400, 50}));
  EXPECT_EQ(h->referenceSizeForFooterInSection(0), NSSize{});
  EXPECT_EQ(f->referenceSizeForHeaderInSection(0), NSSize{});
  EXPECT_EQ(f->referenceSizeForFooterInSection(0), (NSSize{400, 40}));

  auto title = std::dynamic_pointer_cast<VLContentSupplementaryView>(
      h->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, {0, 0}));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->title(), localizedString("LN_StudioEffects_1319141"));
  EXPECT_FALSE(title->isAccessibilityElement());
  EXPECT_EQ(title->titleLabel()->font().typography, 3);
  // Each frame section answers only its own kind.
  EXPECT_EQ(std::dynamic_pointer_cast<VLContentSupplementaryView>(
                h->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {0, 0})),
            nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
                f->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, {0, 0})),
            nullptr);
}

TEST_P(FrameSectionsTest, FooterSwitchKeepsStudioEffectsForFutureMeetings) {
  auto f = footer();
  // Asks the section again at each call, so the state of a fresh view shows what was stored and
  // not what was clicked.
  auto makeFooter = [&] {
    return std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
        f->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {0, 0}));
  };
  auto shown = makeFooter();
  ASSERT_NE(shown, nullptr);
  // The main copy must use its own subclass and the meeting copy must not, hence the comparison
  // with isMain().
  EXPECT_EQ(isMain(), std::dynamic_pointer_cast<VLSTVirtualEffectsSwitchView>(shown) != nullptr);
  EXPECT_EQ(shown->titleButton()->title(), localizedString("LN_Apply_189569"));
  // The switch has no text of its own, so its label joins the button's title and the section's
  // title with a comma.
  EXPECT_EQ(shown->roundSwitch()->accessibilityLabel(),
            localizedString("LN_Apply_189569") + ", " + localizedString("LN_StudioEffects_1319141"));
  EXPECT_FALSE(shown->needHelpIcon());
  EXPECT_EQ(shown->roundSwitch()->state(), NSControlStateValueOff);

  shown->roundSwitch()->toggleForTesting();
  // One toggle makes exactly one write. The main copy logs two values after the name, the meeting
  // copy one.
  EXPECT_EQ(persistCalls(), std::vector<std::string>{isMain() ? "SetStudioEffectSettingPersist 1 1"
                                                              : "SetStudioEffectSettingPersist 1"});
  EXPECT_EQ(makeFooter()->roundSwitch()->state(), NSControlStateValueOn);
  shown->roundSwitch()->toggleForTesting();
  // The log keeps the first write, so turning the switch off brings the total to two.
  EXPECT_EQ(persistCalls().size(), 2u);
  EXPECT_EQ(makeFooter()->roundSwitch()->state(), NSControlStateValueOff);
}

// The interface is removed before the footer view is requested, so the view has to be built
// without a setting to read.
TEST_P(FrameSectionsTest, MissingBackendReadsOffAndWritesNothing) {
  if (isMain())
    ps_controls::setInterfaceAvailable("IPSVideoStudioEffectConfig", false);
  else
    egret_controls::setInterfacePresent("IBskVideoAPI", false);
  auto shown = std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
      footer()->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {0, 0}));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->roundSwitch()->state(), NSControlStateValueOff);
  // Toggling must get through without a backend. The call log belongs to the controls, so it can
  // still be read here.
  shown->roundSwitch()->toggleForTesting();
  EXPECT_TRUE(persistCalls().empty());
}

TEST_P(FrameSectionsTest, VideoAndAppearanceSectionsHoldOneTileEach) {
  // Both sections are created with scene 2, which is checked on the tile further down.
  auto video = section<VLVECollectionVideoSettingViewModel, VLSTVirtualEffectsCollectionVideoSettingViewModel>();
  auto appearance = section<VLVECollectionAppearanceViewModel, VLSTVirtualEffectsCollectionAppearanceViewModel>();
  for (const auto& s : {video, appearance}) {
    EXPECT_TRUE(s->enable());
    EXPECT_EQ(s->numberOfItems(), 1);
    EXPECT_FALSE(s->shouldChangeVLSelect(true, {0, 0}));
    EXPECT_EQ(s->referenceSizeForHeaderInSection(0), (NSSize{400, 40}));
    EXPECT_EQ(s->referenceSizeForFooterInSection(0), NSSize{});
    auto footer = s->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {0, 0});
    // A footer request still returns a view, a plain NSView, to go with the zero footer size
    // above.
    EXPECT_EQ(footer->className(), "NSView");
  }
  // Each tile's height comes from its owner: the Video tile's class, the manager's rule.
  EXPECT_EQ(video->sizeForItemAtIndexPath({0, 0}),
            (NSSize{400, VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(400)}));
  EXPECT_EQ(appearance->sizeForItemAtIndexPath({0, 0}), (NSSize{400, mgr().calculateVideoSettingHeight()}));
  // Without this, two heights of zero would satisfy the comparison above.
  EXPECT_GT(mgr().calculateVideoSettingHeight(), 0);

  auto item = appearance->itemForRepresentedObjectAtIndexPath({0, 0});
  // The item is cast to both tile classes and the two asserts require exactly the right one to be
  // non-null, so the scene check below does not go through a null pointer.
  auto mainTile = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewAppearanceItem>(item);
  auto meetingTile = std::dynamic_pointer_cast<VLVECollectionViewAppearanceItem>(item);
  ASSERT_EQ(isMain(), mainTile != nullptr);
  ASSERT_EQ(!isMain(), meetingTile != nullptr);
  // The scene given to the section has to reach the tile it creates.
  EXPECT_EQ(isMain() ? mainTile->scene() : meetingTile->scene(), 2);
  auto title = std::dynamic_pointer_cast<VLContentSupplementaryView>(
      appearance->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, {0, 0}));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->title(), localizedString("LN_Appearance_643379"));
  EXPECT_NE(std::dynamic_pointer_cast<VLVECollectionVideoHeadView>(
                video->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, {0, 0})),
            nullptr);
}

// Two conditions must hold together, the stored switch and support on the machine; each is taken
// away in turn.
TEST_P(FrameSectionsTest, PortraitLightingAsksForTheComponentOnlyWhereSupported) {
  auto appearance = section<VLVECollectionAppearanceViewModel, VLSTVirtualEffectsCollectionAppearanceViewModel>();
  mgr().enableAttentionLight(true);
  EXPECT_FALSE(appearance->needCheckPinhole());  // stored on, machine without it
  // The same section object answers differently right after this line, so support is looked up at
  // the time of the question.
  answer(kCanLight, 1);
  EXPECT_TRUE(appearance->needCheckPinhole());
  mgr().enableAttentionLight(false);
  EXPECT_FALSE(appearance->needCheckPinhole());
}

// Bool() yields both parameter values, so each test above runs once per copy, and copyParamName
// gives the runs their names.
INSTANTIATE_TEST_SUITE_P(BothCopies, FrameSectionsTest, ::testing::Bool(), copyParamName);

}  // namespace
