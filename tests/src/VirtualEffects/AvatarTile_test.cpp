#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "Starling/VLPlainWindow.h"
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "EffectsFixture.h"

namespace {

using Tile = VLVECollectionHumanAvatarViewModel::Tile;
const std::string kDuplicate = "LN_Human_Avatar_Duplicate_351270";
const std::string kVideoOn = "LN_Setting_Dele_Avatar_VideoOnContent_568691";
const std::string kVideoOff = "LN_Setting_Dele_Avatar_VideoOffContent_483021";

// The meeting's avatars: cartoon {1, i} and realistic {9, i}.
struct Meeting : MeetingAvatarBackend {
  using Section = VLVECollectionHumanAvatarViewModel;
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    answer(kSupport, 1);
    answer("Is3DAvatarEnabled", 1);
    answer("IsCustom3DAvatarEnabled", 1);
    signIn(true);
  }
};

class AvatarTileTest : public EffectsSectionTest<Meeting> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsSectionTest<Meeting>::SetUp());
    NSSetHomeDirectoryForTesting(env.tempDirectory().string());
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    NSSetDateForTesting(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    // Confirmations attach to the page's window.
    plain = VLPlainWindow::initWithContentRect({{0, 0}, {400, 400}}, true, false, false, false);
    plain->setContentView(view);
    plain->makeKeyAndOrderFront();
    section = Meeting::Section::make(view);
    section->setScene(1);
  }
  void TearDown() override {
    VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    EffectsSectionTest<Meeting>::TearDown();
  }
  // count cartoon avatars {1, 1}..., the first with a thumbnail file when given.
  void cartoons(int count, const std::string& thumb = "") {
    std::vector<BskCustom3DAvatarItem> items;
    for (int i = 1; i <= count; ++i) {
      velt_data::Custom3DAvatarComponent look;
      look.elements = {{4, {4, i}}};
      items.push_back({1, i, i == 1 ? thumb : "", look});
    }
    egret_controls::setCustomAvatars(items);
  }
  void realistic() {
    egret_controls::setPhotorealisticAvatars({{9, 1, 10, ""}});
    Meeting::answer("CanSupportPhotorealisticAvatar", 1);
    VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  }
  // The shown tile of the named avatar, in the collection view.
  std::shared_ptr<Tile> tile(const std::string& name) {
    section->reloadData();
    for (std::size_t i = 0; i < section->dataSource().size(); ++i)
      if (section->dataSource()[i]->name() == name) {
        auto made = std::dynamic_pointer_cast<Tile>(section->itemForRepresentedObjectAtIndexPath(at(i)));
        view->addSubview(made->view());
        return made;
      }
    return nullptr;
  }
  // The titles of the menu the edit button opens ("-" a separator).
  static std::vector<std::string> menuOf(Tile& t) {
    t.editButton()->performClick();
    std::vector<std::string> titles;
    if (!t.editModeMenu()) return titles;
    for (const auto& item : t.editModeMenu()->items()) titles.push_back(item->isSeparator() ? "-" : item->title());
    return titles;
  }
  static std::shared_ptr<VLHMenuItem> entry(Tile& t, const std::string& title) {
    for (const auto& item : t.editModeMenu()->items())
      if (item->title() == title) return item;
    return nullptr;
  }
  static std::filesystem::path folder() {
    return NSStringByExpandingTildeInPath("~/Library/Application Support/Velt/data/Custom3DAvatar");
  }

  std::shared_ptr<VLPlainWindow> plain;
};

TEST_F(AvatarTileTest, TheKindDecidesBadgeEditButtonAndMenu) {
  cartoons(1);
  realistic();
  struct Case {
    const char* name;
    Bsk3DAvatarSetting lastUsed;
    bool editable;
    std::vector<std::string> menu;
  };
  const Case cases[] = {
      {"LN_None_75803", {-1, -1, 0}, false, {}},
      {"LN_Human_Avatar_Create_Your_Avatar_351270", {-1, -1, 0}, false, {}},
      {"cartoon avatar 1", {1, 1, 0}, true, {"Edit", kDuplicate, "-", "Delete"}},
      {"AI avatar 1", {9, 1, 0}, true, {"Delete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    egret_controls::setLastUsed3DAvatarSetting(c.lastUsed);
    auto t = tile(c.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->iconImageView()->isHidden(), c.lastUsed.type < 1);
    EXPECT_EQ(t->iconImageView()->toolTip(), "LN_Setting_LastUsedAvatar_484318");
    EXPECT_TRUE(t->editButton()->isHidden());
    t->setVLHovered(true);
    EXPECT_EQ(!t->editButton()->isHidden(), c.editable);
    if (c.editable) {
      EXPECT_EQ(menuOf(*t), c.menu);
    }
    t->setVLHovered(false);
    EXPECT_TRUE(t->editButton()->isHidden());
  }
  EXPECT_EQ(tile("cartoon avatar 1")->editButton()->accessibilityLabel(), "Edit");

  // An animal avatar never offers the button.
  egret_controls::setConfContextPresent(true);
  egret_controls::setFaceMakeupItems(5, {{2, 3, "", "Fox", ""}});
  egret_controls::setLastUsed3DAvatarSetting({2, 3, 0});
  auto animals = VLVECollectionAnimalAvatarViewModel::make(view);
  animals->reloadData();
  auto fox = std::dynamic_pointer_cast<VLVECollectionAnimalAvatarViewModel::Tile>(
      animals->itemForRepresentedObjectAtIndexPath(at(1)));
  ASSERT_NE(fox, nullptr);
  fox->setVLHovered(true);
  EXPECT_TRUE(fox->editButton()->isHidden());
  EXPECT_FALSE(fox->iconImageView()->isHidden());
}

TEST_F(AvatarTileTest, TheMenuPopsUnderTheButtonAndIsBuiltAfreshWithTheCountAndData) {
  for (int count : {24, 25}) {
    SCOPED_TRACE(count);
    cartoons(count);
    auto t = tile("cartoon avatar 1");
    t->setVLHovered(true);
    menuOf(*t);
    auto menu = t->editModeMenu();
    EXPECT_TRUE(menu->isShown());
    EXPECT_TRUE(menu->isChildWindow());
    EXPECT_EQ(menu->anchorCorner(), 1);
    EXPECT_EQ(menu->parentWindow(), plain);
    NSPoint button = t->editButton()->superview()->convertPointToView(t->editButton()->frame().origin, view.get());
    EXPECT_EQ(menu->popupPosition().y, button.y - 5);
    auto duplicate = entry(*t, kDuplicate);
    EXPECT_EQ(duplicate->enable(), count < 25);
    EXPECT_EQ(duplicate->toolTip(), count < 25 ? "" : "LN_Human_Avatar_Reach_Limit_Tip_461829");
    EXPECT_FALSE(entry(*t, "Edit")->enable());  // data not downloaded
    EXPECT_TRUE(entry(*t, "Delete")->enable());
    // A disabled entry takes no click; a second click replaces the menu.
    EXPECT_FALSE(menu->chooseItemForTesting("Edit"));
    EXPECT_EQ(menu->chooseItemForTesting(kDuplicate), count < 25);
    menuOf(*t);
    EXPECT_FALSE(menu->isShown());
    EXPECT_NE(t->editModeMenu(), menu);
  }
}

TEST_F(AvatarTileTest, EditOpensTheEditorOnceTheDataIsHereElseFetchesItAndRedrawsTheTile) {
  cartoons(1);
  auto t = tile("cartoon avatar 1");
  t->onEditMenuActionEdit();
  EXPECT_EQ(Meeting::calls("DownloadCustom3DAvatar 1 1"), 1);
  EXPECT_EQ(view->reloadedItemsForTesting(), (std::vector<NSIndexPath>{t->indexPath()}));
  EXPECT_FALSE(section->isHumanAvatarWindowShowing());

  egret_controls::setCustomAvatarDataReady({1, 1});
  t = tile("cartoon avatar 1");
  t->setVLHovered(true);
  menuOf(*t);
  ASSERT_TRUE(t->editModeMenu()->chooseItemForTesting("Edit"));
  ASSERT_TRUE(section->isHumanAvatarWindowShowing());
  EXPECT_EQ(section->humanAvatarMgrIfAny()->avatarID().index, 1);
}

TEST_F(AvatarTileTest, DuplicateCopiesTheLookWithAThumbnailFileOfItsOwn) {
  std::filesystem::create_directories(env.tempDirectory() / "thumbs");
  auto source = env.tempDirectory() / "thumbs" / "source.png";
  ImageIOBitmap picture{300, 200, std::vector<std::uint8_t>(300 * 200 * 4, 0x40)};
  ASSERT_TRUE(ImageIOWritePNG(picture, source.string()));
  std::filesystem::path junk = env.tempDirectory() / "thumbs" / "junk.png";
  std::ofstream(junk) << "not a picture";
  cartoons(2, source.string());
  auto copies = [] {
    std::vector<std::string> out;
    for (const auto& a : egret_controls::customAvatars())
      if (a.index > 2) out.push_back(a.thumbPath.str());
    return out;
  };
  const std::string dated = (folder() / "human_avatar_2026_01_02_030405").string();

  tile("cartoon avatar 1")->onEditMenuActionDuplicate();  // from the file, read at most 240 wide
  tile("cartoon avatar 1")->onEditMenuActionDuplicate();  // the same second: counted
  tile("cartoon avatar 2")->onEditMenuActionDuplicate();  // no file: drawn from the look
  EXPECT_EQ(copies(), (std::vector<std::string>{dated + ".png", dated + "(1).png", dated + "(2).png"}));
  auto copied = ImageIOReadFile(dated + ".png");
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->width, 240u);
  EXPECT_EQ(copied->height, 160u);
  auto drawn = ImageIOReadFile(dated + "(2).png");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->width, 240u);
  auto list = egret_controls::customAvatars();
  EXPECT_EQ(list.back().component, list[1].component);
  EXPECT_EQ(list[2].component, list[0].component);

  // A thumbnail that does not read, or a drawing that fails: no file.
  cartoons(2, junk.string());
  tile("cartoon avatar 1")->onEditMenuActionDuplicate();
  egret_controls::setAnswer("RenderCustom3DAvatarComponent", 0);
  tile("cartoon avatar 2")->onEditMenuActionDuplicate();
  EXPECT_EQ(copies(), (std::vector<std::string>{"", ""}));

  // Nothing happens for an id the store does not know.
  auto t = tile("cartoon avatar 1");
  egret_controls::setCustomAvatars({});
  t->onEditMenuActionDuplicate();
  EXPECT_TRUE(egret_controls::customAvatars().empty());
}

TEST_F(AvatarTileTest, DeleteAsksOnlyForTheAvatarInUseDuringAMeeting) {
  struct Case {
    const char* name;
    std::optional<BskUserVideoStatus> mySelf;
    bool inUse;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"no meeting", std::nullopt, true, std::nullopt},
      {"not in use", BskUserVideoStatus{0, 1, 0, 0, 0}, false, std::nullopt},
      {"video on", BskUserVideoStatus{0, 1, 0, 0, 0}, true, kVideoOn},
      {"video off", BskUserVideoStatus{0, 0, 0, 0, 0}, true, kVideoOff},
      {"video held back", BskUserVideoStatus{0, 1, 0, 0, 1}, true, kVideoOff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cartoons(2);
    egret_controls::setMySelf(c.mySelf);
    egret_controls::set3DAvatarSetting(c.inUse ? Bsk3DAvatarSetting{1, 1, 0} : Bsk3DAvatarSetting{1, 2, 0});
    auto t = tile("cartoon avatar 1");
    t->onEditMenuActionDelete();
    if (c.text) {
      ASSERT_NE(t->deleAvatarAlert(), nullptr);
      auto panel = t->deleAvatarAlert();
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(plain->alertWindow(), panel);
      EXPECT_EQ(panel->attributedInfomationText()->string(), *c.text);
      EXPECT_EQ(panel->titleText(), "");
      EXPECT_EQ(panel->messageText(), "");
      EXPECT_EQ(panel->defaultButton()->title(), "LN_Setting_Dele_Avatar_Confirm_483021");
      EXPECT_EQ(panel->maxSize(), (NSSize{560, 360}));
      EXPECT_EQ(panel->minSize(), (NSSize{500, 150}));
      ASSERT_TRUE(panel->pressButtonForTesting("LN_Setting_Dele_Avatar_Cancel_483021"));
      EXPECT_FALSE(panel->isVisible());
      EXPECT_EQ(egret_controls::customAvatars().size(), 2u);
      t->onEditMenuActionDelete();
      EXPECT_NE(t->deleAvatarAlert(), panel);  // a fresh panel each time
      ASSERT_TRUE(t->deleAvatarAlert()->pressButtonForTesting("LN_Setting_Dele_Avatar_Confirm_483021"));
    } else {
      EXPECT_EQ(t->deleAvatarAlert(), nullptr);
    }
    EXPECT_EQ(egret_controls::customAvatars().size(), 1u);
    // Turned off only when it was the one in use.
    EXPECT_EQ(Meeting::current(), c.inUse ? std::make_pair(-1, -1) : std::make_pair(1, 2));
  }
}

TEST_F(AvatarTileTest, OnAHostPageTheConfirmationIsAWindowOfItsOwn) {
  cartoons(1);
  egret_controls::setMySelf(BskUserVideoStatus{0, 1, 0, 0, 0});
  egret_controls::set3DAvatarSetting({1, 1, 0});
  section->setScene(3);
  auto t = tile("cartoon avatar 1");
  t->onEditMenuActionDelete();
  auto panel = t->deleAvatarAlert();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->isCentered());
  EXPECT_EQ(plain->alertWindow(), nullptr);
  // Leaving closes the menu and the confirmation.
  t->setVLHovered(true);
  menuOf(*t);
  t->viewWillDisappear();
  EXPECT_EQ(t->editModeMenu(), nullptr);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(AvatarTileTest, APhotorealisticAvatarIsRemovedThroughItsOwnStore) {
  realistic();
  egret_controls::set3DAvatarSetting({9, 1, 0});
  auto t = tile("AI avatar 1");
  ASSERT_NE(t, nullptr);
  t->onEditMenuActionDelete();  // no meeting participant: at once
  EXPECT_EQ(Meeting::calls("RemoveAvatar 9 1"), 1);
  EXPECT_EQ(Meeting::current(), std::make_pair(-1, -1));
}

TEST_F(AvatarTileTest, SpaceAndReturnOnTheFocusedEditButtonOpenTheMenu) {
  cartoons(1);
  auto t = tile("cartoon avatar 1");
  ASSERT_TRUE(plain->makeFirstResponder(t->editButton()));
  EXPECT_FALSE(t->editButton()->isHidden());  // focused, not hovered
  for (std::uint16_t key : {49, 36}) {
    SCOPED_TRACE(key);
    auto before = t->editModeMenu();
    plain->sendKeyDown(key);
    ASSERT_NE(t->editModeMenu(), nullptr);
    EXPECT_NE(t->editModeMenu(), before);
  }
  auto shown = t->editModeMenu();
  plain->sendKeyDown(0);  // another key opens nothing
  EXPECT_EQ(t->editModeMenu(), shown);
  plain->makeFirstResponder(nullptr);
  env.runUntilIdle();
  EXPECT_TRUE(t->editButton()->isHidden());
}

}  // namespace
