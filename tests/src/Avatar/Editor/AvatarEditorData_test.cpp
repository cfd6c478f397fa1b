/*
 * Checks what the editor lists and how a choice reaches the avatar's look. The path under test
 * runs from a tab, through its category's list in the store, to a picked item and then to the live
 * preview, whose applies count shows whether the look was really set again. Lists are cached per
 * category until a notification says they changed. Items whose data isn't there yet take a detour:
 * the choice is remembered, a download starts, and the look follows when the download's note
 * arrives on the main thread.
 */
#include <thread>

#include "AvatarCreatorFixture.h"

namespace {

// An element category, while the constants below are tab types. The two number ranges are
// separate: the skin tab is type 1 but its element category is 2.
constexpr int kEyes = 4;
constexpr unsigned long kSkinTab = 1, kHairTab = 12, kHairColourTab = 13, kAgeTab = 19, kClothingTab = 16;

template <class Copy>
class AvatarEditorDataTest : public AvatarCreatorTest<Copy> {
 protected:
  // An avatar of light skin, almond eyes and brown hair colour, without hair.
  void SetUp() override {
    AvatarCreatorTest<Copy>::SetUp();
    // Every test starts from this avatar as {1, 1}. Its skin {2, 2} shows as "Medium", its colour
    // as "Brown" and its age {20, 2} as "Senior"; it has a hair colour but no hair, which the None
    // tests rely on.
    Copy::setAvatars(
        {{1, 1, "", this->look({{kSkin, {2, 2}}, {kEyes, {4, 1}}}, {{kHair, 5913128}}, {{kAge, {20, 2}}})}});
  }
  // Observers run on the thread that posts, so calling this from a worker thread tests the
  // hand-over to the main one.
  void note(nlohmann::json info) {
    NSNotificationCenter::defaultCenter().postNotificationName("k3DAvatarElementDownloaded", nullptr, info);
  }
  static nlohmann::json downloaded(ElementId id, int category, bool result = true) {
    return {{"result", result}, {"type", id.type}, {"index", id.index}, {"category", category}};
  }
  // A star marks a selected item, so one comparison covers order, names and selection.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& i : this->mgr->elementDataAry()) out.push_back(i->name() + (i->isSelected() ? "*" : ""));
    return out;
  }
};
TYPED_TEST_SUITE(AvatarEditorDataTest, CreatorCopies, CreatorCopyNames);

TYPED_TEST(AvatarEditorDataTest, TheStripHasTwentyTabsInItsOrder) {
  struct Row {
    const char* title;
    unsigned long type;
    int element, color, effect;
    bool none, colour, effectTab;
  };
  // Each row has exactly one category that isn't 0, and it tells what the tab edits. Hair and hair
  // colour share category 12, one as element and one as colour. Eye colour is an element, 18, so
  // its colour flag is off.
  const Row rows[] = {{"LN_Human_Avatar_Skin_351270", 1, 2, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Face_351270", 2, 9, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Hair_351270", 12, 12, 0, 0, true, false, false},
                      {"LN_Human_Avatar_Hair_Color_351270", 13, 0, 12, 0, false, true, false},
                      {"LN_Human_Avatar_Eyes_351270", 6, 4, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Eye_Color_484361", 7, 18, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Eyelashes_450413", 8, 17, 0, 0, true, false, false},
                      {"LN_Human_Avatar_Eyelash_Color_450413", 9, 0, 17, 0, false, true, false},
                      {"LN_Human_Avatar_Eyebrows_351270", 10, 3, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Eyebrow_Color_351270", 11, 0, 3, 0, false, true, false},
                      {"LN_Human_Avatar_Nose_351270", 3, 6, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Mouth_351270", 4, 7, 0, 0, false, false, false},
                      {"LN_Lip_Color_189569", 5, 8, 0, 0, true, false, false},
                      {"LN_Human_Avatar_Age_484361", 19, 0, 0, 20, false, false, true},
                      {"LN_Human_Avatar_Facial_Hair_351270", 14, 10, 0, 0, true, false, false},
                      {"LN_Human_Avatar_Facial_Hair_Color_351270", 15, 0, 10, 0, false, true, false},
                      {"LN_Human_Avatar_Body_484361", 20, 0, 0, 21, false, false, true},
                      {"LN_Human_Avatar_Clothing_351270", 16, 11, 0, 0, false, false, false},
                      {"LN_Human_Avatar_Head_Covering_464490", 17, 13, 0, 0, true, false, false},
                      {"LN_Human_Avatar_Glasses_351270", 18, 14, 0, 0, true, false, false}};
  this->open({1, 1});
  const auto& tabs = this->mgr->titleDataAry();
  // Stops the test on a wrong count, since the loop indexes rows by the tabs' size.
  ASSERT_EQ(tabs.size(), std::size(rows));
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    SCOPED_TRACE(rows[i].title);
    const auto& t = *tabs[i];
    EXPECT_EQ(t.title(), rows[i].title);
    EXPECT_EQ(t.avatarType(), rows[i].type);
    EXPECT_EQ(t.elementCategory(), rows[i].element);
    EXPECT_EQ(t.colorCategory(), rows[i].color);
    EXPECT_EQ(t.effectCategory(), rows[i].effect);
    EXPECT_EQ(t.showNoneItem(), rows[i].none);
    EXPECT_EQ(t.showColorItem(), rows[i].colour);
    EXPECT_EQ(t.showEffectItem(), rows[i].effectTab);
    EXPECT_EQ(t.selected(), i == 0);
  }
  // Flags are the string "1"; a flag not set is absent.
  auto data = TypeParam::Mgr::getSegmentViewData();
  EXPECT_EQ(data[2]["kHumanAvatarShowNone"], "1");
  EXPECT_FALSE(data[2].contains("kHumanAvatarShowColor"));
  EXPECT_EQ(data[3]["kHumanAvatarCategoryColor"], 12);
}

TYPED_TEST(AvatarEditorDataTest, TheEditorOpensOnSkinWithTheAvatarsChoiceAndItsLook) {
  this->open({1, 1});
  auto& m = *this->mgr;
  EXPECT_EQ(m.selectTitleModel()->avatarType(), kSkinTab);
  // Only the tab on show has been fetched; the other nineteen wait until they are chosen.
  EXPECT_EQ(m.categoryElementDic().size(), 1u);
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Light", "Medium*", "Deep"}));
  // The grid's item now stands for the avatar's skin.
  EXPECT_EQ(m.elementComponentDic().at(kSkin), this->item("Medium"));
  auto state = this->preview();
  ASSERT_TRUE(state && state->component);
  // Opening must leave the stored look as it was, with nothing added for categories it lacks.
  EXPECT_EQ(*state->component, TypeParam::avatars()[0].component);
  EXPECT_EQ(state->category, kSkin);

  // Colour and effect tabs mark theirs and edit their own category.
  this->chooseTab(kHairColourTab);
  // The colour is matched through the look's colours under kHair, so it is marked although the
  // avatar has no hair.
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Black", "Brown*", "Blond"}));
  EXPECT_EQ(this->preview()->category, kHair);
  this->chooseTab(kAgeTab);
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Young", "Senior*"}));
  EXPECT_EQ(this->preview()->category, kAge);
}

TYPED_TEST(AvatarEditorDataTest, HairStartsAtNoneAndNoneTakesHairOffAgain) {
  this->open({1, 1});
  this->chooseTab(kHairTab);
  // The None entry comes first and isn't counted in made-up names: the unnamed hair is fourth in
  // this list but third in the store, hence "3" after the tab's title.
  EXPECT_EQ(this->names(),
            (std::vector<std::string>{"LN_None_75803*", "Short", "Long", "LN_Human_Avatar_Hair_351270 3"}));
  // Only looked at: the look gains hair {-1, -1}.
  EXPECT_EQ(this->mgr->getSelectComponentData().elements.at(kHair), (ElementId{-1, -1}));
  // Read after the tab is chosen, so the difference below belongs to the pick alone.
  auto applies = this->preview()->applies;
  this->pick("Long");
  EXPECT_EQ(this->shown().elements.at(kHair), (ElementId{12, 2}));
  EXPECT_EQ(this->preview()->applies, applies + 1);
  this->pick("LN_None_75803");
  // None takes the category out of the shown look altogether; the {-1, -1} of the selection
  // doesn't reach the preview.
  EXPECT_FALSE(this->shown().elements.count(kHair));
}

TYPED_TEST(AvatarEditorDataTest, PickingTheChoiceAgainChangesNothingAndNamesFollowTheTab) {
  this->open({1, 1});
  auto applies = this->preview()->applies;
  this->pick("Medium");
  this->chooseTab(kHairColourTab);
  this->pick("Brown");
  // Covers two repeated picks and the tab change between them: none of the three may set the look
  // again.
  EXPECT_EQ(this->preview()->applies, applies);
  this->pick("Blond");
  EXPECT_EQ(this->shown().colors.at(kHair), 14202218u);
  EXPECT_EQ(this->preview()->applies, applies + 1);
  // Clothing's unnamed second item.
  this->chooseTab(kClothingTab);
  EXPECT_EQ(this->names(),
            (std::vector<std::string>{"T-shirt", "LN_Human_Avatar_Clothing_351270 2", "Hoodie", "Jacket", "Broken"}));
}

TYPED_TEST(AvatarEditorDataTest, ListsAreKeptUntilTheStoreSaysTheyChanged) {
  this->open({1, 1});
  // A copy of the shared pointers. Comparing it later compares identity, so equal means the cached
  // objects and unequal means a new fetch, even with the same names.
  auto skin = this->mgr->elementDataAry();
  this->chooseTab(kHairTab);
  this->chooseTab(kSkinTab);
  EXPECT_EQ(this->mgr->elementDataAry(), skin);
  // Told while the editor is hidden: the cache goes, nothing is fetched yet.
  this->mgr->humanWindowIfAny()->orderOut();
  NSNotificationCenter::defaultCenter().postNotificationName("k3DAvatarElementDataUpdated");
  EXPECT_TRUE(this->mgr->categoryElementDic().empty());
  // The grid keeps its old items while hidden although the cache is empty; they are replaced when
  // a tab is next chosen.
  EXPECT_EQ(this->mgr->elementDataAry(), skin);
  this->mgr->humanWindowIfAny()->makeKeyAndOrderFront();
  this->chooseTab(kSkinTab);
  EXPECT_NE(this->mgr->elementDataAry(), skin);
  // On screen the shown tab is fetched afresh at once.
  skin = this->mgr->elementDataAry();
  NSNotificationCenter::defaultCenter().postNotificationName("k3DAvatarElementDataUpdated");
  EXPECT_EQ(this->mgr->categoryElementDic().size(), 1u);
  EXPECT_NE(this->mgr->elementDataAry(), skin);
  // The new items are different objects, so the avatar's choice has to be marked on them again.
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Light", "Medium*", "Deep"}));
}

// A choice whose data is missing downloads first and reaches the look with
// its note, from whichever thread the note comes.
TYPED_TEST(AvatarEditorDataTest, AMissingElementIsAppliedWhenItsDownloadIsTold) {
  // These are "Long" hair and "Deep" skin, one for the tab on show and one for a tab that is left
  // before its note comes.
  TypeParam::setMissing({12, 2});
  TypeParam::setMissing({2, 3});
  this->open({1, 1});
  this->chooseTab(kHairTab);
  auto applies = this->preview()->applies;
  this->pick("Long");
  EXPECT_EQ(TypeParam::downloads().size(), 1u);
  // The choice is recorded at once, but the look waits: applying it now would use data that hasn't
  // arrived.
  EXPECT_EQ(this->preview()->applies, applies);
  EXPECT_EQ(this->mgr->selectElementDic().at(kHair), this->item("Long"));
  this->pick("Long");  // downloading already: asked once
  EXPECT_EQ(TypeParam::downloads().size(), 1u);

  // A failed download, and notes lacking what they need, are ignored.
  for (const auto& bad :
       std::vector<nlohmann::json>{this->downloaded({12, 2}, kHair, false),
                                   {{"result", true}, {"type", 12}, {"index", 2}},
                                   {{"result", true}, {"type", "12"}, {"index", 2}, {"category", kHair}},
                                   {{"type", 12}, {"index", 2}, {"category", kHair}},
                                   nlohmann::json::array({1, 2}),
                                   nullptr})
    this->note(bad);
  // The bad notes must not use up the waiting choice either, as the good note below still has to
  // find it.
  EXPECT_FALSE(this->shown().elements.count(kHair));

  // Joined before the check, so the note has surely been posted and the look is unchanged only
  // because the work is still queued.
  std::thread([&] { this->note(this->downloaded({12, 2}, kHair)); }).join();
  EXPECT_FALSE(this->shown().elements.count(kHair));  // handed to the main thread
  this->env.runUntilIdle();
  EXPECT_EQ(this->shown().elements.at(kHair), (ElementId{12, 2}));

  // Another category's choice is applied when its note matches it.
  this->chooseTab(kSkinTab);
  this->pick("Deep");
  this->chooseTab(kHairTab);
  // Posted on the main thread, so it takes effect at once without running the queue. The hair tab
  // is showing, so the match goes by the note's category and not by the current tab.
  this->note(this->downloaded({2, 3}, kSkin));
  EXPECT_EQ(this->shown().elements.at(kSkin), (ElementId{2, 3}));
  // Skin {2, 1} is in the right category but differs from the chosen {2, 3}, so the look stays.
  this->note(this->downloaded({2, 1}, kSkin));  // not the choice
  EXPECT_EQ(this->shown().elements.at(kSkin), (ElementId{2, 3}));
}

TYPED_TEST(AvatarEditorDataTest, NotesQueuedForAManagerThatWentDoNothing) {
  this->open({1, 1});
  // Leaves work in the main queue that outlives the manager. The reset below releases the last
  // reference, and the queued work must then cope with finding no manager.
  std::thread([&] { this->note(this->downloaded({2, 1}, kSkin)); }).join();
  this->mgr->closeHumanAvatarWindow();
  this->mgr.reset();
  this->env.runUntilIdle();
  SUCCEED();
}

TYPED_TEST(AvatarEditorDataTest, WithoutAStoreTheEditorIsEmptyAndAnUnknownAvatarStartsBare) {
  TypeParam::removeStore();
  this->open({1, 1});
  EXPECT_TRUE(this->mgr->elementDataAry().empty());
  EXPECT_EQ(this->shown(), Component{});
  // The strip doesn't come from the store, so its tabs are there even when every list is empty.
  EXPECT_EQ(this->mgr->titleDataAry().size(), 20u);
  this->mgr->closeHumanAvatarWindow();

  auto unknown = std::make_shared<typename TypeParam::Mgr>();
  // Both stores are switched back on, whichever copy is running, so the empty look below comes
  // from the id and not from an absent store.
  egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", true);
  ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", true);
  unknown->showHumanAvatarWindow(this->parent, {7, 7}, 1);
  EXPECT_EQ(unknown->getSelectComponentData().elements.size(), 0u);
  // Built by hand because names reads the fixture's own manager, which is closed by now.
  std::vector<std::string> skin;
  for (const auto& i : unknown->elementDataAry()) skin.push_back(i->name() + (i->isSelected() ? "*" : ""));
  EXPECT_EQ(skin, (std::vector<std::string>{"Light", "Medium", "Deep"}));
}

// The avatar the photo-generated screens just made opens on its clothes.
using PhotoAvatarEditTest = AvatarEditorDataTest<MeetingCreator>;
TEST_F(PhotoAvatarEditTest, TheAvatarThePhotoScreensMadeOpensOnClothing) {
  MeetingCreator::offerPhotoGenerated();
  open({-1, -1});
  ASSERT_EQ(mgr->contentType(), 1u);
  // Calls the manager as the screens do when they finish. The avatar has no clothing element, so
  // the list below carries no star, and the tab is clothing where {1, 1} would otherwise open on
  // skin.
  mgr->editAvatar({1, 1});
  EXPECT_EQ(mgr->selectTitleModel()->avatarType(), kClothingTab);
  EXPECT_EQ(names(),
            (std::vector<std::string>{"T-shirt", "LN_Human_Avatar_Clothing_351270 2", "Hoodie", "Jacket", "Broken"}));
}

}  // namespace
