/*
 * Checks how the avatar manager turns the service's custom and animal avatars into items, and how
 * it reads and writes the selection. Feature answers decide which lists exist and which of them
 * starts with the "none" item. The manager keeps a single none item that can be compared by
 * address, while other items are compared by their id. The fixture loads the strings for the item
 * names before it fetches the manager and empties the table afterwards.
 */
#include "AppKit/NSImage.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSAvatarItem.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "Starling/Controls.h"

namespace {

// The none item is recognised first and printed as a word. Others print as name, type and index,
// so an avatar without a name begins with a space, as in " 2/2".
std::vector<std::string> describe(const std::vector<std::shared_ptr<VLPSAvatarItem>>& items) {
  std::vector<std::string> out;
  for (const auto& item : items)
    out.push_back(item->isNone() ? "none"
                                 : item->name().value_or("") + " " + std::to_string(item->type()) + "/" +
                                       std::to_string(item->index()));
  return out;
}

}  // namespace

class AvatarMgrTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    starling_controls::loadStringTable({{"LN_Avatar_517904", "Avatar"}, {"LN_None_75803", "None"}});
    // Custom avatars are given no name here, so "Avatar 1" in the lists is made from the loaded
    // string and a number. Animal avatars bring their own name, which may be empty.
    ps_controls::setAvatars({{{1, 1}, 0, "/avatars/c1.png"}, {{1, 2}, 0, ""}, {{1, 3}, 0, "/avatars/c3.png"}},
                            {{{2, 1}, 0, "/avatars/cat.png", 0, "Cat"}, {{2, 2}, 0, "", 0, ""}});
    avatars_ = VLPSMgr::appMgrForScene(1)->avatarMgr();
  }
  void TearDown() override {
    starling_controls::loadStringTable({});
    PSServiceTest::TearDown();
  }
  // Sets the three answers the list test varies and keeps the general avatar switch at 1, so that
  // it never explains a difference.
  static void features(int support, int custom, int animal) {
    ps_controls::setAnswer("IsSupport3DAvatarEffect", support);
    ps_controls::setAnswer("IsCustom3DAvatarEnabled", custom);
    ps_controls::setAnswer("IsAnimal3DAvatarEnabled", animal);
    ps_controls::setAnswer("Is3DAvatarEnabled", 1);
  }
  std::shared_ptr<VLPSAvatarMgr> avatars_;
};

TEST_F(AvatarMgrTest, ListsFollowTheFeaturesAndTheNoneItemHeadsOneOfThem) {
  struct Case {
    int support, custom, animal;
    std::vector<std::string> customList, animalList;
  };
  // The none item goes to the custom list when that is enabled, and otherwise to the animal list,
  // so it never shows twice. Without support both lists are empty, whatever the other two answers
  // say.
  const std::vector<Case> cases = {
      {0, 1, 1, {}, {}},
      {1, 1, 1, {"none", "Avatar 1 1/1", "Avatar 2 1/2", "Avatar 3 1/3"}, {"Cat 2/1", " 2/2"}},
      {1, 0, 1, {}, {"none", "Cat 2/1", " 2/2"}},
      {1, 1, 0, {"none", "Avatar 1 1/1", "Avatar 2 1/2", "Avatar 3 1/3"}, {}},
  };
  for (const auto& c : cases) {
    features(c.support, c.custom, c.animal);
    EXPECT_EQ(describe(avatars_->customItems()), c.customList) << c.support << c.custom << c.animal;
    EXPECT_EQ(describe(avatars_->animalItems()), c.animalList) << c.support << c.custom << c.animal;
  }
  features(1, 1, 1);
  auto items = avatars_->customItems();
  EXPECT_EQ(items[0], avatars_->noneItem());
  EXPECT_EQ(items[1]->thumbPath(), "/avatars/c1.png");
  // The second custom avatar was seeded with an empty path, which reads as no path.
  EXPECT_EQ(items[2]->thumbPath(), std::nullopt);
  EXPECT_TRUE(items[1]->isCustom());
  EXPECT_FALSE(avatars_->animalItems()[0]->isCustom());
  EXPECT_TRUE(env_.logContains("item name Avatar 3"));
}

TEST_F(AvatarMgrTest, SelectionIsWrittenOnlyWhenItChanges) {
  features(1, 1, 1);
  EXPECT_TRUE(avatars_->selectedAvatarItem()->isNone());
  ps_controls::clearEvents();
  avatars_->setSelectedAvatarItem(nullptr);  // the service starts with no avatar
  EXPECT_TRUE(eventsStartingWith("Set3dAvatarConfig").empty());

  auto second = avatars_->customAvatarItemAtIndex(1);
  avatars_->setSelectedAvatarItem(second);
  avatars_->setSelectedAvatarItem(second);
  // The temporary id lives until the end of this statement, long enough for the call that reads
  // it.
  auto third = VLPSAvatarItem::itemWithAvatarId(std::make_unique<ps::AvatarId>(ps::AvatarId{1, 3}).get(), 1);
  avatars_->setSelectedAvatarItem(third);
  avatars_->setSelectedAvatarItem(avatars_->noneItem());
  // Five calls lead to three writes: selecting nothing when nothing is selected and repeating the
  // second avatar are both dropped. The none item is written as -1 -1.
  EXPECT_EQ(
      eventsStartingWith("Set3dAvatarConfig"),
      (std::vector<std::string>{"Set3dAvatarConfig 1 1 2", "Set3dAvatarConfig 1 1 3", "Set3dAvatarConfig 1 -1 -1"}));

  avatars_->setSelectedAvatarItem(second);
  EXPECT_TRUE(avatars_->selectedAvatarItem()->isEqual(second.get()));
  // Without the effect the selection reads as none, whatever the service holds.
  features(0, 1, 1);
  EXPECT_EQ(avatars_->selectedAvatarItem(), avatars_->noneItem());
}

TEST_F(AvatarMgrTest, ItemsFromIdsEqualityAndDownloads) {
  // A zero in either the type or the index is enough to mean none, as is the pair -1, -1.
  const std::vector<std::pair<ps::AvatarId, bool>> ids = {
      {{0, 3}, true}, {{3, 0}, true}, {{-1, -1}, true}, {{1, 1}, false}};
  for (auto [id, none] : ids) {
    auto item = VLPSAvatarItem::itemWithAvatarId(&id, 1);
    EXPECT_EQ(item == avatars_->noneItem(), none) << id.type << "/" << id.index;
    if (!none) {
      // An id alone carries no name, so an item built this way lacks the one that list items have.
      EXPECT_EQ(item->name(), std::nullopt);
    }
  }
  auto a = avatars_->customAvatarItemAtIndex(0);
  auto b = VLPSAvatarItem::itemWithAvatarId(std::make_unique<ps::AvatarId>(ps::AvatarId{1, 1}).get(), 2);
  EXPECT_TRUE(a->isEqual(b.get()));
  EXPECT_EQ(a->hash(), b->hash());
  EXPECT_TRUE(VLPSAvatarItem::noneItem()->isEqual(avatars_->noneItem().get()));
  // The static function makes a new object on each call. Such items are equal by isEqual but not
  // by address, so address checks need the manager's own none item.
  EXPECT_NE(VLPSAvatarItem::noneItem(), VLPSAvatarItem::noneItem());

  ps_controls::setAvatarDataReady({1, 1});
  ps_controls::clearEvents();
  EXPECT_FALSE(a->downloadIfNeeded());  // ready
  // Position 2 counts from zero and is the avatar with id 1/3, which is why the one expected
  // request ends in "1 3". A true result covers both a download just started and one already
  // running.
  auto c = avatars_->customAvatarItemAtIndex(2);
  EXPECT_TRUE(c->downloadIfNeeded());
  EXPECT_TRUE(c->downloadIfNeeded());  // already downloading: not started again
  EXPECT_FALSE(avatars_->noneItem()->downloadIfNeeded());
  EXPECT_EQ(eventsStartingWith("Download3dAvatar"), (std::vector<std::string>{"Download3dAvatar 1 3"}));
}

TEST_F(AvatarMgrTest, NoneItemDropsItsPictureAndIconsAreNamedAfterTheItem) {
  auto item = avatars_->customAvatarItemAtIndex(0);
  item->setIcon(std::make_shared<NSImage>("", NSSize{63, 63}));
  // The image came in with an empty name; setting it as the icon gave it the item's name.
  EXPECT_EQ(item->icon()->name(), "Avatar 1");
  item->setThumbPath(std::string("/avatars/c1.png"));  // the same path keeps the icon
  EXPECT_NE(item->icon(), nullptr);
  // A different path means a different picture, so the icon made for the old one is dropped.
  item->setThumbPath(std::string("/avatars/other.png"));
  EXPECT_EQ(item->icon(), nullptr);
  item->setIcon(std::make_shared<NSImage>("", NSSize{63, 63}));
  item->setIsNone(true);
  EXPECT_EQ(item->thumbPath(), std::nullopt);
  EXPECT_EQ(item->icon(), nullptr);
  // Once an item is none it ignores a new path, so the picture cannot come back this way.
  item->setThumbPath(std::string("/avatars/c1.png"));
  EXPECT_EQ(item->thumbPath(), std::nullopt);
  auto icon = item->generateIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size(), (NSSize{63, 63}));
}

TEST_F(AvatarMgrTest, MissingConfigurationAnswersDefaults) {
  ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false);
  // Features are switched on so that the defaults below come from the absent interface and not
  // from a disabled feature.
  features(1, 1, 1);
  EXPECT_EQ(describe(avatars_->customItems()), (std::vector<std::string>{"none"}));
  EXPECT_EQ(avatars_->selectedAvatarItem(), avatars_->noneItem());
  EXPECT_FALSE(avatars_->needPromptBiometricDisclaimer());
  EXPECT_EQ(avatars_->customAvatarItemAtIndex(0), nullptr);
  // Nothing to assert: the call passes by returning without a configuration to write to.
  avatars_->setSelectedAvatarItem(nullptr);
}
