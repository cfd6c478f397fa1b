/*
 * Runs two checks of the tab record against each type listed in EditorCopies, so the copies have
 * to agree. Inside a test TypeParam is the copy under test, and its TitleData is the record being
 * filled.
 */
#include "AvatarEditorFixture.h"

namespace {

template <class Copy>
class EditorCategoryRecordTest : public AvatarEditorTest<Copy> {};
TYPED_TEST_SUITE(EditorCategoryRecordTest, EditorCopies, EditorCopyNames);

TYPED_TEST(EditorCategoryRecordTest, StartsEmptyAndKeepsWhatIsSet) {
  typename TypeParam::TitleData tab;
  EXPECT_EQ(tab.avatarType(), 0u);
  EXPECT_EQ(tab.elementCategory() + tab.colorCategory() + tab.effectCategory(), 0);
  EXPECT_FALSE(tab.showNoneItem() || tab.showColorItem() || tab.showEffectItem() || tab.selected());
  EXPECT_EQ(tab.width(), 0);
  EXPECT_EQ(tab.minWidth(), 0);
  EXPECT_TRUE(tab.title().empty());
  EXPECT_TRUE(tab.headerToolTip().empty());

  // The source string is changed after the call, so a record that only pointed at it would now
  // read "Hair colour".
  std::string title = "Hair";
  tab.setTitle(title);
  title += " colour";
  EXPECT_EQ(tab.title(), "Hair");
}

// Which category a tab edits follows its kind; all flags NO is an element tab.
TYPED_TEST(EditorCategoryRecordTest, TheEditedCategoryFollowsTheKind) {
  struct Case {
    bool none, colour, effect;
    // The three categories differ, so the number returned tells which field was read: with only
    // colour set, 17 must come back and not 12 or 20.
    int expected;
  } cases[] = {{false, false, false, 12}, {true, false, false, 12}, {false, true, false, 17}, {false, false, true, 20}};
  for (const auto& c : cases) {
    typename TypeParam::TitleData tab;
    tab.setElementCategory(12);
    tab.setColorCategory(17);
    tab.setEffectCategory(20);
    tab.setShowNoneItem(c.none);
    tab.setShowColorItem(c.colour);
    tab.setShowEffectItem(c.effect);
    EXPECT_EQ(tab.editedCategory(), c.expected) << c.none << c.colour << c.effect;
  }
}

}  // namespace
