/*
 * Checks what leaving, cancelling and applying in the avatar editor do to the avatar store, once
 * for each creator copy in CreatorCopies. The fixture seeds the store before each typed test; the
 * tests then open an avatar through mgr, pick items by label and click the editor's buttons, and
 * read the outcome from the store, the window state and the owner's update count. Loops that go
 * through the editor build a new manager per round, so edits from one round do not reach the next.
 * The thumbnail tests at the end leave the editor out and call the managers' static saving
 * function directly.
 */
#include <fstream>

#include "AvatarCreatorFixture.h"
#include "Foundation/NSFileManager.h"
#include "ImageIO/ImageIO.h"
#include "Merlin/VLLogSink.h"
#include "Plover/Custom3DAvatarPicture.h"

namespace {

// The numbers chooseTab takes for the tabs the cases open. There is none for skin, because the
// skin cases pick straight after opening.
constexpr unsigned long kHairTab = 12, kHairColourTab = 13, kAgeTab = 19;

template <class Copy>
class AvatarSavingTest : public AvatarCreatorTest<Copy> {
 protected:
  void SetUp() override {
    AvatarCreatorTest<Copy>::SetUp();
    Copy::setDefault(kDefault);
    // An entry reads type, index, thumbnail path and look. The second one sets a further field to
    // 1, and applying it creates a new avatar instead of updating it, which the "saved as new"
    // rows rely on.
    Copy::setAvatars({{1, 1, "", kEdited}, {1, 2, "", kEdited, 1}});
    // Type 3, index 3 matches neither seeded avatar, so a save that makes its avatar current can
    // be told from one that leaves the current one alone.
    Copy::setCurrent(3, 3, 7);
  }
  static std::filesystem::path folder() {
    return NSStringByExpandingTildeInPath("~/Library/Application Support/Velt/data/Custom3DAvatar");
  }
  // Needs an open editor, since the controller is used straight away.
  void apply() { this->mgr->viewControllerIfAny()->doneButton()->performClick(); }
  // The two looks differ in skin and hair colour, and only kEdited has an age entry, so a
  // comparison with kEdited cannot pass on the default look by accident.
  const Component kDefault = this->look({{kSkin, {2, 1}}}, {{kHair, 1842204}});
  const Component kEdited = this->look({{kSkin, {2, 2}}}, {{kHair, 5913128}}, {{kAge, {20, 1}}});
};
TYPED_TEST_SUITE(AvatarSavingTest, CreatorCopies, CreatorCopyNames);

// Puts the question to needShowExitView directly, without a click on Cancel, which keeps the
// decision apart from the prompt that follows it.
TYPED_TEST(AvatarSavingTest, LeavingAsksOnlyWhenChangesWouldBeLost) {
  struct Case {
    const char* name;
    typename TypeParam::Id id;
    std::function<void(AvatarSavingTest<TypeParam>&)> act;
    bool asks;
  };
  auto none = [](auto&) {};
  // The answer goes by the resulting look, not by the clicks: looking at a tab is no change, and
  // Deep followed by Medium is back at the start. "saved as new" asks without any edit, while the
  // unknown avatar and the removed store do not ask even after a pick.
  const Case cases[] = {
      {"opened", {1, 1}, none, false},
      {"only looked at hair", {1, 1}, [](auto& t) { t.chooseTab(kHairTab); }, false},
      {"changed the skin", {1, 1}, [](auto& t) { t.pick("Deep"); }, true},
      {"changed it back", {1, 1}, [](auto& t) { t.pick("Deep"), t.pick("Medium"); }, false},
      {"changed the age", {1, 1}, [](auto& t) { t.chooseTab(kAgeTab), t.pick("Senior"); }, true},
      {"saved as new", {1, 2}, none, true},
      {"unknown avatar", {5, 5}, [](auto& t) { t.pick("Deep"); }, false},
      {"new, opened", {-1, -1}, none, false},
      {"new, only a colour", {-1, -1}, [](auto& t) { t.chooseTab(kHairColourTab), t.pick("Blond"); }, true},
      {"no store", {1, 1}, [](auto& t) { t.pick("Deep"), TypeParam::removeStore(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store interfaces of both copies are made present again in each round, so a row that
    // calls removeStore cannot affect one placed after it.
    egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", true);
    ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", true);
    this->mgr = std::make_shared<typename TypeParam::Mgr>();
    this->open(c.id);
    c.act(*this);
    EXPECT_EQ(this->mgr->needShowExitView(), c.asks);
    // Closes without going through Cancel, so the rows that would ask do not leave a window or a
    // prompt behind.
    this->mgr->closeHumanAvatarWindow();
  }
  // The empty default asks nothing.
  TypeParam::setDefault({});
  this->mgr = std::make_shared<typename TypeParam::Mgr>();
  this->open({-1, -1});
  EXPECT_FALSE(this->mgr->needShowExitView());
}

// The changed skin makes Cancel ask first; the window closes only through the prompt's exit
// button.
TYPED_TEST(AvatarSavingTest, CancelLeavesEverythingAsItWas) {
  this->open({1, 1});
  this->pick("Deep");
  auto editor = this->mgr->viewControllerIfAny();
  editor->cancelButton()->performClick();
  ASSERT_NE(editor->exitView(), nullptr);  // asked first
  EXPECT_TRUE(this->mgr->isHumanAvatarWindowShowing());
  editor->exitView()->pressButtonForTesting("LN_Human_Avatar_Exit_Without_Saving_464490");
  EXPECT_FALSE(this->mgr->isHumanAvatarWindowShowing());
  // The owner hears of the end of editing once although nothing was saved, so an update does not
  // mean that an avatar changed.
  EXPECT_EQ(this->owner->updates, 1);
  EXPECT_EQ(TypeParam::avatars()[0].component, this->kEdited);
  EXPECT_EQ(TypeParam::current()[1], 3);
  // Not even the folder may exist, which shows that no thumbnail was written on the way out.
  EXPECT_FALSE(std::filesystem::exists(this->folder()));
  // The line of the shared manager names this copy's class.
  const std::string signature = std::string("-[") + TypeParam::kMgrName + " humanAvatarDidCancel]";
  EXPECT_TRUE(this->env.logContains(signature + ":"));
  EXPECT_TRUE(this->env.logContains(" " + signature + " ")) << "the text names the method too";
}

// In each row the window closes and the owner gets one update, whether or not the save worked. The
// rows differ in what the store lists and which avatar is current afterwards.
TYPED_TEST(AvatarSavingTest, ApplySavesTheLookWithAThumbnailAndMakesItCurrent) {
  struct Case {
    const char* name;
    typename TypeParam::Id id;
    std::vector<std::pair<const char*, int>> answers;
    bool creates, succeeds;
    std::vector<int> current;  // type, index afterwards
    std::size_t listed;        // avatars the store lists afterwards
  };
  // With two avatars seeded, a new one is the third and gets index 3, so current becomes {1, 3}. A
  // refused create leaves two listed. With an unusable id three are listed, because the create
  // itself went through, yet current stays at {3, 3}.
  const Case cases[] = {
      {"new", {-1, -1}, {}, true, true, {1, 3}, 3},
      {"update", {1, 1}, {}, false, true, {1, 1}, 2},
      {"saved as new", {1, 2}, {}, true, true, {1, 3}, 3},
      {"create refused", {-1, -1}, {{"Create", 0}}, true, false, {3, 3}, 2},
      {"created id unusable", {-1, -1}, {{"CreatedIndex", 0}}, true, false, {3, 3}, 3},
      {"update refused", {1, 1}, {{"Update", 0}}, false, false, {3, 3}, 2},
      {"unknown avatar", {6, 6}, {{"Update", 0}}, false, false, {3, 3}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam::setAvatars({{1, 1, "", this->kEdited}, {1, 2, "", this->kEdited, 1}});
    TypeParam::setCurrent(3, 3, 7);
    // Defaults come first and the row's own answers last; the other way round, the defaults would
    // overwrite the refusals.
    TypeParam::answer("Create", 1);
    TypeParam::answer("Update", 1);
    egret_controls::setAnswer("CreatedCustom3DAvatarIndex", 3);
    ps_controls::setAnswer("CreatedCustom3dAvatarIndex", 3);
    for (const auto& [what, value] : c.answers) TypeParam::answer(what, value);
    // A new owner per row lets the count start at 0, so exactly 1 can be expected each time.
    auto owner = std::make_shared<Owner<TypeParam>>();
    this->mgr = std::make_shared<typename TypeParam::Mgr>();
    this->mgr->setDelegate(owner);
    this->open(c.id);
    this->pick("Deep");
    // Taken before the apply, while the editor is still open; both the saved component and the
    // picture are measured against it.
    auto look = this->mgr->getSelectComponentData();
    this->apply();
    EXPECT_FALSE(this->mgr->isHumanAvatarWindowShowing());
    EXPECT_EQ(owner->updates, 1);
    auto avatars = TypeParam::avatars();
    EXPECT_EQ(avatars.size(), c.listed);
    auto current = TypeParam::current();
    EXPECT_EQ((std::vector<int>{current[0], current[1]}), c.current);
    // Checked for MeetingCreator alone: the seeded 7 has to survive when type and index are
    // replaced, and also when the save fails.
    if (std::is_same_v<TypeParam, MeetingCreator>) {
      EXPECT_EQ(current[2], 7);  // the third value as read
    }
    if (!c.succeeds) {
      EXPECT_EQ(avatars[0].component, this->kEdited);
      continue;
    }
    // A created avatar is appended to the list, while an update changes the first entry in place.
    const auto& saved = c.creates ? avatars.back() : avatars[0];
    EXPECT_EQ(saved.component, look);
    if (c.creates) {
      EXPECT_EQ(avatars[1].component, this->kEdited);  // the one opened stays
    }
    // A real 240 x 240 PNG of the look, in the avatar folder.
    EXPECT_EQ(std::filesystem::path(saved.thumbPath).parent_path(), this->folder());
    auto picture = ImageIOReadFile(saved.thumbPath);
    // The picture is dereferenced below, so a missing one has to end the test here, including the
    // rows still to come.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 240u);
    EXPECT_EQ(picture->height, 240u);
    // Equal pixels rule out a picture of the look before the pick as well as one scaled from
    // another size.
    EXPECT_EQ(picture->rgba, velt_data::drawCustom3DAvatarComponent(look, 240, 240)->rgba);
  }
}

// The store disappears after opening. Apply then only disables its button, and one click on Cancel
// closes the window without a prompt, so the single update comes from Cancel and not from Apply.
TYPED_TEST(AvatarSavingTest, WithoutAStoreApplyKeepsTheWindowAndCancelStillLeaves) {
  this->open({1, 1});
  TypeParam::removeStore();
  this->apply();
  auto editor = this->mgr->viewControllerIfAny();
  EXPECT_TRUE(this->mgr->isHumanAvatarWindowShowing());
  EXPECT_FALSE(editor->doneButton()->isEnabled());
  editor->cancelButton()->performClick();
  EXPECT_FALSE(this->mgr->isHumanAvatarWindowShowing());
  EXPECT_EQ(this->owner->updates, 1);
}

// Without a new picture a new avatar is saved bare, while an edit is not
// saved at all: the avatar keeps its look and its picture, and the save
// counts as failed.
TYPED_TEST(AvatarSavingTest, WithoutANewPictureANewAvatarIsSavedBareAndAnEditIsKept) {
  enum Way { kPreviewStopped, kNoRenderManager, kFolderTakesNoFile };
  const std::string old = (this->folder() / "human_avatar_old.png").string();
  for (Way way : {kPreviewStopped, kNoRenderManager, kFolderTakesNoFile})
    for (bool isNew : {true, false}) {
      SCOPED_TRACE(std::to_string(way) + (isNew ? " new" : " edit"));
      // Takes back what the previous round removed or refused. Otherwise a later way could pass
      // for the reason of an earlier one.
      egret_controls::setInterfacePresent("IBskVideoAPI", true);
      ps_controls::setInterfaceAvailable("IPSRenderMgr", true);
      NSFileManager::clearWriteRefusalsForTesting();
      TypeParam::setAvatars({{1, 1, old, this->kEdited}});
      TypeParam::setCurrent(3, 3, 7);
      this->mgr = std::make_shared<typename TypeParam::Mgr>();
      this->open(isNew ? typename TypeParam::Id{-1, -1} : typename TypeParam::Id{1, 1});
      this->pick("Deep");
      if (way == kPreviewStopped) {
        this->mgr->viewControllerIfAny()->videoPreview()->stopPreview();
      } else if (way == kNoRenderManager) {
        // A false return means that nothing was taken away for this copy, so the round has nothing
        // to show and is skipped.
        if (!TypeParam::removeSnapshotter()) continue;
      } else {
        NSFileManager::setWriteRefusedForTesting(this->folder());  // as a full disk
      }
      // Empties the captured log so that the isSuccess line found below belongs to this apply.
      VLLogSink::shared().takeCapturedLines();
      this->apply();
      EXPECT_FALSE(this->mgr->isHumanAvatarWindowShowing());
      auto avatars = TypeParam::avatars();
      EXPECT_TRUE(VLLogSink::shared().contains(isNew ? "isSuccess:1" : "isSuccess:0"));
      if (isNew) {
        ASSERT_EQ(avatars.size(), 2u);
        EXPECT_EQ(avatars.back().thumbPath, "");
        continue;
      }
      ASSERT_EQ(avatars.size(), 1u);
      EXPECT_EQ(avatars[0].thumbPath, old);
      EXPECT_EQ(avatars[0].component, this->kEdited);
      auto current = TypeParam::current();
      // A failed edit must not make its avatar current either, so the seeded type and index
      // remain.
      EXPECT_EQ((std::vector<int>{current[0], current[1]}), (std::vector<int>{3, 3}));
    }
}

// Thumbnails: names by the second, counted on a clash; the folder made with
// its parents; nothing for a picture of another kind or without a folder.
class AvatarThumbnailFileTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // Moves the home directory into the temporary one, so paths under the tilde stay within the
    // test's own files.
    NSSetHomeDirectoryForTesting(env.tempDirectory().string());
  }
  static std::shared_ptr<NSBitmapImageRep> bitmap() {
    return std::make_shared<NSBitmapImageRep>(velt_data::drawCustom3DAvatarComponent({}, 4, 4));
  }
};

TEST_F(AvatarThumbnailFileTest, TheFolderIsMadeAndClashesAreCountedEachWithAFreshDate) {
  auto folder = env.tempDirectory() / "a" / "b" / "avatars";
  plover_controls::setCustom3DAvatarPath(folder.string());
  // The first save uses one manager class and the next two the other, so the counting has to go by
  // the files in the folder and not by a counter kept per class.
  auto first = VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(std::filesystem::path(first).parent_path(), folder);
  // The first file has no counter, so its stem is the base for the others: stem.png, stem(1).png,
  // stem(2).png. The expected names apply to saves that carry the same date.
  auto stem = std::filesystem::path(first).stem().string();  // human_avatar_<date>
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(bitmap()), (folder / (stem + "(1).png")).string());
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(bitmap()), (folder / (stem + "(2).png")).string());
  // No file of another name is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST_F(AvatarThumbnailFileTest, NothingIsWrittenForAnotherKindOfPictureOrWithoutAFolder) {
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(std::make_shared<NSCustomImageRep>(NSSize{4, 4})), "");
  auto blocked = env.tempDirectory() / "file";
  std::ofstream(blocked) << "in the way";
  // Two ways to have no folder: no path at all, and a path below a regular file, where no
  // directory can be made.
  for (const auto& path : {std::string(), (blocked / "avatars").string()}) {
    SCOPED_TRACE(path);
    plover_controls::setCustom3DAvatarPath(path);
    EXPECT_EQ(VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap()), "");
  }
}

}  // namespace
