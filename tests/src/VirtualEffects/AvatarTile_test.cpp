/*
 * Drives the avatar tiles as a user would: hovering, opening the edit menu, then editing,
 * duplicating or deleting, in both copies of the code. Main and Meeting fill their own backend and
 * read it back in one common form, so most tests are written once. A test fills the backend first
 * and then calls tile(), which reloads the section and puts the matching tile into a real window,
 * since menus, focus and confirmations need one. Results are read from the backend's store, its
 * call log and the files written. Home folder and clock are set by the fixture, which makes the
 * names of duplicated thumbnails predictable.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "Starling/VLPlainWindow.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "ps/Controls.h"
#include "testing/Effects/AvatarTilesTestApi.h"

namespace {

const std::string kDuplicate = "LN_Human_Avatar_Duplicate_351270";
// The meeting copy picks between these two texts by the user's video, while the main copy is
// expected to use the first.
const std::string kVideoOn = "LN_Setting_Dele_Avatar_VideoOnContent_568691";
const std::string kVideoOff = "LN_Setting_Dele_Avatar_VideoOffContent_483021";
using Component = velt_data::Custom3DAvatarComponent;

// A cartoon avatar as a copy's backend holds it.
struct Stored {
  // The common form of both backends' records. The type is left out because the cartoon avatars
  // made here all have type 1.
  std::int32_t index;
  std::string thumb;
  Component component;
};

// The look of cartoon avatar i.
Component lookOf(int i) {
  // The number goes into the look itself, so a duplicate can be traced to its source: a copy of
  // avatar 2 holds {4, 2}.
  Component look;
  look.elements = {{4, {4, i}}};
  return look;
}

// The meeting's avatars: cartoon {1, i} and realistic {9, i}.
struct Meeting : MeetingAvatarBackend {
  using Section = VLVECollectionHumanAvatarViewModel;
  using Realistic = VLRealisticAvatarHelper;
  // The text a backend logs for avatar {1, 1}, matched through calls(), which like current() comes
  // from the base.
  static constexpr const char* kCartoonDownload = "DownloadCustom3DAvatar 1 1";
  static constexpr const char* kRealisticRemove = "RemoveAvatar 9 1";
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    answer(kSupport, 1);
    answer("Is3DAvatarEnabled", 1);
    answer("IsCustom3DAvatarEnabled", 1);
    signIn(true);
  }
  // count cartoon avatars {1, first}..., the first with a thumbnail file when given.
  static void cartoons(int count, const std::string& thumb = "", int first = 1) {
    // Replaces the whole store. cartoons(2, path) gives {1, 1} with the file and {1, 2} without
    // one, cartoons(1, "", 0) gives {1, 0}, and cartoons(0) empties it.
    std::vector<BskCustom3DAvatarItem> items;
    for (int i = first; i < first + count; ++i) items.push_back({1, i, i == first ? thumb : "", lookOf(i)});
    egret_controls::setCustomAvatars(items);
  }
  static std::vector<Stored> stored() {
    std::vector<Stored> out;
    for (const auto& a : egret_controls::customAvatars()) out.push_back({a.index, a.thumbPath.str(), a.component});
    return out;
  }
  static void realistic() {
    egret_controls::setPhotorealisticAvatars({{9, 1, 10, ""}});
    answer("CanSupportPhotorealisticAvatar", 1);
    // A flag in a shared helper, which TearDown() turns off again.
    Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  }
  static void lastUsed(std::int32_t type, std::int32_t index) {
    egret_controls::setLastUsed3DAvatarSetting({type, index, 0});
  }
  static void dataReady(std::int32_t type, std::int32_t index) {
    egret_controls::setCustomAvatarDataReady({type, index});
  }
  static void applied(std::int32_t type, std::int32_t index) { egret_controls::set3DAvatarSetting({type, index, 0}); }
  // The user takes part with video on: a delete of the applied avatar asks.
  static void inMeeting() { egret_controls::setMySelf(BskUserVideoStatus{0, 1, 0, 0, 0}); }
  // Affects avatars without a thumbnail file, whose duplicates get a picture drawn from the look.
  static void renderFails() { answer("RenderCustom3DAvatarComponent", 0); }
  // Takes away the interface but not the records, so stored() can still show that nothing was
  // changed.
  static void cartoonStoreGone() { egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", false); }
};

// The main process's: the settings service's scene 1.
struct Main : MainAvatarBackend {
  using Section = VLSTVirtualEffectsCollectionHumanAvatarViewModel;
  using Realistic = VLSTRealisticAvatarHelper;
  static constexpr const char* kCartoonDownload = "Download3dAvatar 1 1";
  static constexpr const char* kRealisticRemove = "RemovePhotorealisticAvatar 9 1";
  static void setUp() {
    answer(kSupport, 1);
    answer("Is3DAvatarEnabled", 1);
    answer("IsCustom3DAvatarEnabled", 1);
    signIn(true);
  }
  // Takes the same arguments as in Meeting and gives the same avatars; only the record's layout
  // differs.
  static void cartoons(int count, const std::string& thumb = "", int first = 1) {
    std::vector<ps::PSCustom3dAvatarItem> items;
    for (int i = first; i < first + count; ++i) items.push_back({{1, i}, 0, i == first ? thumb : "", lookOf(i)});
    ps_controls::setAvatars(items, {});
  }
  static std::vector<Stored> stored() {
    std::vector<Stored> out;
    for (const auto& a : ps_controls::customAvatars())
      out.push_back({a.avatarId.index, a.thumbPath.str(), a.component});
    return out;
  }
  static void realistic() {
    ps_controls::setPhotorealisticAvatars({{{9, 1}, 10, ""}});
    answer("IsSupportPhotorealisticAvatar", 1);
    // This backend is also told that the data is there, which the meeting's version leaves out.
    answer("IsPhotorealisticAvatarDataReady", 1);
    Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  }
  static void lastUsed(std::int32_t type, std::int32_t index) { ps_controls::setLastUsedAvatar({type, index}); }
  static void dataReady(std::int32_t type, std::int32_t index) { ps_controls::setAvatarDataReady({type, index}); }
  static void applied(std::int32_t type, std::int32_t index) { ps_controls::setCurrentAvatar({type, index}); }
  // Here the meeting is a state of the app, while the meeting copy looks at the user's own video
  // status.
  static void inMeeting() { app_controls::setInMeeting(true); }
  static void renderFails() { answer("RenderCustom3dAvatarThumbnail", 0); }
  static void cartoonStoreGone() { ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false); }
};

// Stands in for a copy's effects manager to see the order of a removal:
// each call notes how many cartoon avatars the backend still holds.
template <class Copy>
class OrderingManager : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  using IVLVirtualEffectsMgr::save3DAvatarSetting;
  // An avatar id of {-1, -1} means none. Anything else is noted as "?", which matches no expected
  // entry.
  void save3DAvatarSetting(const ps::PS3dAvatarConfig* config) override {
    note("none stored", config && config->avatarId.type == -1 && config->avatarId.index == -1);
  }
  // Noted with the same words as saving an empty setting, so a copy may turn the avatar off by
  // either call.
  void resetAvatarSetting() override { note("none stored", true); }
  void reloadDataIfNeed() override { note("reload", true); }
  void closeVirtualEffectsWindow() override {}
  std::vector<std::string> calls;

 private:
  void note(const std::string& what, bool ok) {
    // The count is taken during the call. With two avatars at the start, "with 2" means that the
    // delete has not happened yet and "with 1" that it has.
    calls.push_back((ok ? what : "?") + " with " + std::to_string(Copy::stored().size()));
  }
};

template <class Copy>
class AvatarTileTest : public EffectsSectionTest<Copy> {
 protected:
  using Tile = typename Copy::Section::Tile;
  void SetUp() override {
    // A fatal failure in the base must end this function as well, because the lines below use what
    // it sets up.
    ASSERT_NO_FATAL_FAILURE(EffectsSectionTest<Copy>::SetUp());
    auto& env = this->env;
    auto& view = this->view;
    // folder() expands "~", so this sends the thumbnail files into the test's own temporary
    // directory.
    NSSetHomeDirectoryForTesting(env.tempDirectory().string());
    // The clock is set to a fixed local time, because the names of duplicated thumbnails are built
    // from it. Years count from 1900 and months from 0, and -1 lets mktime work out daylight
    // saving time.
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
    // The section is made once its view is in the window.
    this->section = Copy::Section::make(view);
    this->section->setScene(1);
  }
  // The shared flag is cleared for both copies, whether or not the test called realistic().
  void TearDown() override {
    Copy::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    EffectsSectionTest<Copy>::TearDown();
  }
  // The shown tile of the named avatar, in the collection view.
  std::shared_ptr<Tile> tile(const std::string& name) {
    auto& section = this->section;
    // The reload makes the models anew from the backend, so state set before this call shows in
    // the tile. A tile obtained earlier has to be fetched again.
    section->reloadData();
    for (std::size_t i = 0; i < section->dataSource().size(); ++i)
      if (section->dataSource()[i]->name() == name) {
        auto made = std::dynamic_pointer_cast<Tile>(section->itemForRepresentedObjectAtIndexPath(this->at(i)));
        // Hanging the tile in the section's view puts it in the window, where it can take focus
        // and place its menu.
        this->view->addSubview(made->view());
        return made;
      }
    // A name that is not shown gives null, so a caller unsure of it asserts on the result first.
    return nullptr;
  }
  // The titles of the menu the edit button opens ("-" a separator).
  static std::vector<std::string> menuOf(Tile& t) {
    // The wrapper needs a shared pointer to the item, so the tile must already be owned by one.
    auto tile =
        velt_testing::AvatarTileTestApi::of(std::dynamic_pointer_cast<NSCollectionViewItem>(t.shared_from_this()));
    tile->clickEdit();
    std::vector<std::string> titles;
    for (const auto& item : tile->menu()) titles.push_back(item.separator ? "-" : item.title);
    return titles;
  }
  // Looks through the menu that is open now, so menuOf() has to come first. A title that is not
  // there gives null.
  static std::shared_ptr<VLHMenuItem> entry(Tile& t, const std::string& title) {
    for (const auto& item : t.editModeMenu()->items())
      if (item->title() == title) return item;
    return nullptr;
  }
  static std::filesystem::path folder() {
    return NSStringByExpandingTildeInPath("~/Library/Application Support/Velt/data/Custom3DAvatar");
  }

  // Deletes cartoon avatar 1 of two: through the confirmation with that
  // text (cancelled once, then confirmed), else at once; the avatar is
  // turned off when it was the one applied.
  void expectDelete(const std::optional<std::string>& text, bool inUse) {
    // The caller has stored avatars 1 and 2 and applied one of them: 1 when inUse is true,
    // otherwise 2.
    auto t = tile("cartoon avatar 1");
    t->onEditMenuActionDelete();
    if (text) {
      ASSERT_NE(t->deleAvatarAlert(), nullptr);
      // Holding the first panel lets the test look at it after it closes and compare it with the
      // next one.
      auto panel = t->deleAvatarAlert();
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(plain->alertWindow(), panel);
      EXPECT_EQ(panel->attributedInfomationText()->string(), *text);
      EXPECT_EQ(panel->titleText(), "");
      EXPECT_EQ(panel->messageText(), "");
      EXPECT_EQ(panel->defaultButton()->title(), "LN_Setting_Dele_Avatar_Confirm_483021");
      EXPECT_EQ(panel->maxSize(), (NSSize{560, 360}));
      EXPECT_EQ(panel->minSize(), (NSSize{500, 150}));
      ASSERT_TRUE(panel->pressButtonForTesting("LN_Setting_Dele_Avatar_Cancel_483021"));
      EXPECT_FALSE(panel->isVisible());
      // Cancelling leaves both avatars in the store.
      EXPECT_EQ(Copy::stored().size(), 2u);
      t->onEditMenuActionDelete();
      EXPECT_NE(t->deleAvatarAlert(), panel);  // a fresh panel each time
      ASSERT_TRUE(t->deleAvatarAlert()->pressButtonForTesting("LN_Setting_Dele_Avatar_Confirm_483021"));
    } else {
      EXPECT_EQ(t->deleAvatarAlert(), nullptr);
    }
    EXPECT_EQ(Copy::stored().size(), 1u);
    // With avatar 1 in use the setting drops to none. Otherwise avatar 2 was applied and must stay
    // so.
    EXPECT_EQ(Copy::current(), inUse ? std::make_pair(-1, -1) : std::make_pair(1, 2));
  }

  std::shared_ptr<VLPlainWindow> plain;
};

using Copies = ::testing::Types<Main, Meeting>;
TYPED_TEST_SUITE(AvatarTileTest, Copies, CopyNames<Main>);

TYPED_TEST(AvatarTileTest, TheKindDecidesBadgeEditButtonAndMenu) {
  using C = TypeParam;
  C::cartoons(1);
  C::realistic();
  struct Case {
    const char* name;
    std::pair<std::int32_t, std::int32_t> lastUsed;
    bool editable;
    std::vector<std::string> menu;
  };
  // The first two tiles are no avatars of the user's and offer no menu. A cartoon avatar has all
  // the entries, a photorealistic one can only be deleted.
  const Case cases[] = {
      {"LN_None_75803", {-1, -1}, false, {}},
      {"LN_Human_Avatar_Create_Your_Avatar_351270", {-1, -1}, false, {}},
      {"cartoon avatar 1", {1, 1}, true, {"Edit", kDuplicate, "-", "Delete"}},
      {"AI avatar 1", {9, 1}, true, {"Delete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before tile() is called, because the badge is read from the state found at the reload.
    C::lastUsed(c.lastUsed.first, c.lastUsed.second);
    auto t = this->tile(c.name);
    ASSERT_NE(t, nullptr);
    // In the first two cases the last-used avatar is none, so no badge shows.
    EXPECT_EQ(t->iconImageView()->isHidden(), c.lastUsed.first < 1);
    EXPECT_EQ(t->iconImageView()->toolTip(), "LN_Setting_LastUsedAvatar_484318");
    EXPECT_TRUE(t->editButton()->isHidden());
    t->setVLHovered(true);
    EXPECT_EQ(!t->editButton()->isHidden(), c.editable);
    // The menu is opened only where the button is on offer.
    if (c.editable) {
      EXPECT_EQ(this->menuOf(*t), c.menu);
    }
    t->setVLHovered(false);
    EXPECT_TRUE(t->editButton()->isHidden());
  }
  EXPECT_EQ(this->tile("cartoon avatar 1")->editButton()->accessibilityLabel(), "Edit");
  // The badge follows the last-used avatar to another tile.
  C::cartoons(2);
  C::lastUsed(1, 2);
  EXPECT_TRUE(this->tile("cartoon avatar 1")->iconImageView()->isHidden());
  EXPECT_FALSE(this->tile("cartoon avatar 2")->iconImageView()->isHidden());
}

using MeetingAvatarTileTest = AvatarTileTest<Meeting>;

TEST_F(MeetingAvatarTileTest, AnAnimalAvatarNeverOffersTheEditButton) {
  egret_controls::setConfContextPresent(true);
  egret_controls::setFaceMakeupItems(5, {{2, 3, "", "Fox", ""}});
  // The fox is made the last-used avatar, so its badge shows that the tile is filled in while the
  // edit button stays hidden.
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

TYPED_TEST(AvatarTileTest, TheMenuPopsUnderTheButtonAndIsBuiltAfreshWithTheCountAndData) {
  using C = TypeParam;
  // 25 cartoon avatars are the limit: with 24 one more fits, with 25 the duplicate entry is
  // disabled and explains why.
  for (int count : {24, 25}) {
    SCOPED_TRACE(count);
    C::cartoons(count);
    auto t = this->tile("cartoon avatar 1");
    t->setVLHovered(true);
    this->menuOf(*t);
    auto menu = t->editModeMenu();
    EXPECT_TRUE(menu->isShown());
    EXPECT_TRUE(menu->isChildWindow());
    EXPECT_EQ(menu->anchorCorner(), 1);
    EXPECT_EQ(menu->parentWindow(), this->plain);
    // The button's frame is in its parent's coordinates, so its origin is converted to the
    // section's view before it is compared with the popup position. The menu starts 5 points below
    // it.
    NSPoint button =
        t->editButton()->superview()->convertPointToView(t->editButton()->frame().origin, this->view.get());
    EXPECT_EQ(menu->popupPosition().y, button.y - 5);
    auto duplicate = this->entry(*t, kDuplicate);
    EXPECT_EQ(duplicate->enable(), count < 25);
    EXPECT_EQ(duplicate->toolTip(), count < 25 ? "" : "LN_Human_Avatar_Reach_Limit_Tip_461829");
    EXPECT_FALSE(this->entry(*t, "Edit")->enable());  // data not downloaded
    EXPECT_TRUE(this->entry(*t, "Delete")->enable());
    // A disabled entry takes no click; a second click replaces the menu.
    EXPECT_FALSE(menu->chooseItemForTesting("Edit"));
    // With 24 avatars the entry is chosen and really makes a duplicate; the next round sets the
    // store afresh.
    EXPECT_EQ(menu->chooseItemForTesting(kDuplicate), count < 25);
    this->menuOf(*t);
    // The old menu is still held here, so it can be seen to have closed when the new one opened.
    EXPECT_FALSE(menu->isShown());
    EXPECT_NE(t->editModeMenu(), menu);
  }
  // Data present: Edit is offered.
  C::dataReady(1, 1);
  // Fetched again, so that the tile and its menu are built with the data present.
  auto t = this->tile("cartoon avatar 1");
  t->setVLHovered(true);
  this->menuOf(*t);
  EXPECT_TRUE(this->entry(*t, "Edit")->enable());
}

TYPED_TEST(AvatarTileTest, EditOpensTheEditorOnceTheDataIsHereElseFetchesItAndRedrawsTheTile) {
  using C = TypeParam;
  C::cartoons(1);
  auto t = this->tile("cartoon avatar 1");
  // Called directly, since the menu entry would be disabled without the data. The action then
  // starts the download and reloads this one tile, and the editor stays shut.
  t->onEditMenuActionEdit();
  EXPECT_EQ(C::calls(C::kCartoonDownload), 1);
  EXPECT_EQ(this->view->reloadedItemsForTesting(), (std::vector<NSIndexPath>{t->indexPath()}));
  EXPECT_FALSE(this->section->isHumanAvatarWindowShowing());

  C::dataReady(1, 1);
  t = this->tile("cartoon avatar 1");
  t->setVLHovered(true);
  this->menuOf(*t);
  ASSERT_TRUE(t->editModeMenu()->chooseItemForTesting("Edit"));
  ASSERT_TRUE(this->section->isHumanAvatarWindowShowing());
  // The editor is opened on the avatar of this tile, not on a new one.
  EXPECT_EQ(this->section->humanAvatarMgrIfAny()->avatarID().index, 1);
}

TYPED_TEST(AvatarTileTest, EditOfAnAvatarWithAnInvalidIdOpensNothing) {
  using C = TypeParam;
  // Index 0 names no avatar that can be edited or copied, in the meeting copy too.
  C::cartoons(1, "", 0);  // {1, 0}
  C::dataReady(1, 0);
  std::shared_ptr<typename TestFixture::Tile> t;
  this->section->reloadData();
  // Found by its kind, not by name; the loop stops at the first match.
  for (std::size_t i = 0; i < this->section->dataSource().size() && !t; ++i)
    if (this->section->dataSource()[i]->itemType() == kVLVEAvatarCartoon)
      t = std::dynamic_pointer_cast<typename TestFixture::Tile>(
          this->section->itemForRepresentedObjectAtIndexPath(this->at(static_cast<std::int64_t>(i))));
  ASSERT_NE(t, nullptr);
  t->onEditMenuActionEdit();
  // Duplicating is refused as well, so the store still holds one avatar.
  t->onEditMenuActionDuplicate();
  EXPECT_FALSE(this->section->isHumanAvatarWindowShowing());
  EXPECT_EQ(C::stored().size(), 1u);
}

TYPED_TEST(AvatarTileTest, DuplicateCopiesTheLookWithAThumbnailFileOfItsOwn) {
  using C = TypeParam;
  auto& env = this->env;
  std::filesystem::create_directories(env.tempDirectory() / "thumbs");
  auto source = env.tempDirectory() / "thumbs" / "source.png";
  // Wider than 240 on purpose, so that the size of the copy shows the scaling.
  ImageIOBitmap picture{300, 200, std::vector<std::uint8_t>(300 * 200 * 4, 0x40)};
  ASSERT_TRUE(ImageIOWritePNG(picture, source.string()));
  std::filesystem::path junk = env.tempDirectory() / "thumbs" / "junk.png";
  std::ofstream(junk) << "not a picture";
  std::filesystem::path gone = env.tempDirectory() / "thumbs" / "gone.png";
  C::cartoons(2, source.string());
  // The originals are 1 and 2, so a higher index marks a duplicate.
  auto copies = [] {
    std::vector<std::string> out;
    for (const auto& a : C::stored())
      if (a.index > 2) out.push_back(a.thumb);
    return out;
  };
  const std::string dated = (this->folder() / "human_avatar_2026_01_02_030405").string();

  this->tile("cartoon avatar 1")->onEditMenuActionDuplicate();  // from the file, read at most 240 wide
  this->tile("cartoon avatar 1")->onEditMenuActionDuplicate();  // the same second: counted
  this->tile("cartoon avatar 2")->onEditMenuActionDuplicate();  // no file: drawn from the look
  // The names share one second, so the second and third get a counter in brackets. The drawn
  // thumbnail joins the same count as the copied ones.
  EXPECT_EQ(copies(), (std::vector<std::string>{dated + ".png", dated + "(1).png", dated + "(2).png"}));
  auto copied = ImageIOReadFile(dated + ".png");
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->width, 240u);
  // The shape is kept: 200 * 240 / 300 = 160.
  EXPECT_EQ(copied->height, 160u);
  auto drawn = ImageIOReadFile(dated + "(2).png");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->width, 240u);
  // There is no source shape to keep when the picture is drawn from the look, and it comes out
  // square.
  EXPECT_EQ(drawn->height, 240u);
  auto list = C::stored();
  // Two originals and three duplicates, with the duplicates added at the end in order: 2 and 3
  // come from avatar 1, and 4 from avatar 2.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[2].component, lookOf(1));
  EXPECT_EQ(list[4].component, lookOf(2));

  // A thumbnail gone or not a picture, or a drawing that fails: the copy
  // comes without a file.
  for (const auto& path : {gone, junk}) {
    // Filling the store again drops the earlier duplicates, so copies() finds just the new one.
    C::cartoons(2, path.string());
    this->tile("cartoon avatar 1")->onEditMenuActionDuplicate();
    EXPECT_EQ(copies(), (std::vector<std::string>{""})) << path;
  }
  C::cartoons(2);
  C::renderFails();
  this->tile("cartoon avatar 2")->onEditMenuActionDuplicate();
  EXPECT_EQ(copies(), (std::vector<std::string>{""}));
  // The duplicate is made even though its picture failed, and it still has the look of its source.
  EXPECT_EQ(C::stored().back().component, lookOf(2));

  // Nothing happens for an id the store does not know, or without the store.
  auto t = this->tile("cartoon avatar 1");
  // Emptied after the tile was made, so the tile still holds an id that the store no longer has.
  C::cartoons(0);
  t->onEditMenuActionDuplicate();
  EXPECT_TRUE(C::stored().empty());
  C::cartoons(1);
  t = this->tile("cartoon avatar 1");
  // The tile is fetched before the store goes away, since afterwards the section could not be
  // counted on to show it.
  C::cartoonStoreGone();
  t->onEditMenuActionDuplicate();
  t->onEditMenuActionDelete();
  EXPECT_EQ(C::stored().size(), 1u);
}

TEST_F(MeetingAvatarTileTest, DeleteAsksOnlyForTheAvatarInUseDuringAMeeting) {
  struct Case {
    const char* name;
    std::optional<BskUserVideoStatus> mySelf;
    bool inUse;
    std::optional<std::string> text;
  };
  // The second value is the user's video and the last one holds it back, which gives the text for
  // video off although the video is on. With no status there is no meeting, and even the applied
  // avatar goes without a question.
  const Case cases[] = {
      {"no meeting", std::nullopt, true, std::nullopt},
      {"not in use", BskUserVideoStatus{0, 1, 0, 0, 0}, false, std::nullopt},
      {"video on", BskUserVideoStatus{0, 1, 0, 0, 0}, true, kVideoOn},
      {"video off", BskUserVideoStatus{0, 0, 0, 0, 0}, true, kVideoOff},
      {"video held back", BskUserVideoStatus{0, 1, 0, 0, 1}, true, kVideoOff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case deletes an avatar, so the store is filled again before the next.
    Meeting::cartoons(2);
    egret_controls::setMySelf(c.mySelf);
    Meeting::applied(1, c.inUse ? 1 : 2);
    expectDelete(c.text, c.inUse);
  }
}

using MainAvatarTileTest = AvatarTileTest<Main>;

TEST_F(MainAvatarTileTest, DeleteAsksOnlyForTheAppliedAvatarWhileInAMeeting) {
  struct Case {
    const char* name;
    bool inMeeting;
    bool inUse;
  };
  const Case cases[] = {
      {"no meeting, applied", false, true},
      {"meeting, not applied", true, false},
      {"meeting, applied", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Main::cartoons(2);
    app_controls::setInMeeting(c.inMeeting);
    Main::applied(1, c.inUse ? 1 : 2);
    // A question needs both a meeting and the applied avatar; either one alone deletes at once.
    expectDelete(c.inMeeting && c.inUse ? std::optional<std::string>(kVideoOn) : std::nullopt, c.inUse);
  }
}

// Each copy's order: the main one stores no avatar before deleting the
// selected one and always reloads; the meeting one deletes first, then
// stores none (which reloads) or reloads.
TYPED_TEST(AvatarTileTest, EachCopyRemovesInItsOwnOrder) {
  using C = TypeParam;
  const bool main = std::is_same_v<C, Main>;
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    C::cartoons(2);
    C::applied(1, selected ? 1 : 2);
    auto t = this->tile("cartoon avatar 1");
    // Ends the test before the managers are swapped, so a failure here leaves the router as it
    // was.
    ASSERT_EQ(t->model()->isSelected(), selected);
    // Swapped in after the tile is made, so the reload inside tile() does not appear among the
    // calls.
    auto manager = std::make_shared<OrderingManager<C>>();
    auto& router = VLRouterCenter::shared();
    auto meetingManager = router.singletonForProtocol<IVLVirtualEffectsMgr>();
    auto mainManager = router.singletonForProtocol<IVLSTVirtualEffectsMgr>();
    // One object stands in for both protocols, so a call to the other copy's manager would show up
    // in the list too.
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(manager);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(manager);
    // This is the removal itself, without the question a menu delete may ask first.
    t->deleteAvatarItem();
    std::vector<std::string> expected;
    if (main)
      expected = selected ? std::vector<std::string>{"none stored with 2", "reload with 1"}
                          : std::vector<std::string>{"reload with 1"};
    else
      expected = {selected ? "none stored with 1" : "reload with 1"};
    EXPECT_EQ(manager->calls, expected);
    // The router is shared between tests, so the real managers go back before the next round or
    // test.
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(meetingManager);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(mainManager);
  }
}

TYPED_TEST(AvatarTileTest, OnAHostPageTheConfirmationIsAWindowOfItsOwn) {
  using C = TypeParam;
  C::cartoons(1);
  C::inMeeting();
  C::applied(1, 1);
  // The scene is set before the tile is made. In scene 3 the confirmation is centred by itself and
  // not attached to the page's window.
  this->section->setScene(3);
  auto t = this->tile("cartoon avatar 1");
  t->onEditMenuActionDelete();
  auto panel = t->deleAvatarAlert();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->isCentered());
  EXPECT_EQ(this->plain->alertWindow(), nullptr);
  // Leaving closes the menu and the confirmation.
  t->setVLHovered(true);
  this->menuOf(*t);
  // The menu is opened beforehand, so both it and the confirmation are there to be closed.
  t->viewWillDisappear();
  EXPECT_EQ(t->editModeMenu(), nullptr);
  EXPECT_FALSE(panel->isVisible());
}

TYPED_TEST(AvatarTileTest, APhotorealisticAvatarIsRemovedThroughItsOwnStore) {
  using C = TypeParam;
  C::realistic();
  // The avatar is in use, so removing it must also turn it off, as the last check shows.
  C::applied(9, 1);
  auto t = this->tile("AI avatar 1");
  ASSERT_NE(t, nullptr);
  t->onEditMenuActionDelete();  // not in a meeting: at once
  // The logged call shows which store was asked: the photorealistic one, not the cartoon one.
  EXPECT_EQ(C::calls(C::kRealisticRemove), 1);
  EXPECT_EQ(C::current(), std::make_pair(-1, -1));
}

TYPED_TEST(AvatarTileTest, SpaceAndReturnOnTheFocusedEditButtonOpenTheMenu) {
  using C = TypeParam;
  C::cartoons(1);
  auto t = this->tile("cartoon avatar 1");
  auto& plain = this->plain;
  // The focus goes to the button itself, so the window hands it the key presses below.
  ASSERT_TRUE(plain->makeFirstResponder(t->editButton()));
  EXPECT_FALSE(t->editButton()->isHidden());  // focused, not hovered
  // On macOS 49 is the key code of Space and 36 that of Return.
  for (std::uint16_t key : {49, 36}) {
    SCOPED_TRACE(key);
    // Null in the first round; in the second it is the menu opened by Space, which Return must
    // replace.
    auto before = t->editModeMenu();
    plain->sendKeyDown(key);
    ASSERT_NE(t->editModeMenu(), nullptr);
    EXPECT_NE(t->editModeMenu(), before);
  }
  auto shown = t->editModeMenu();
  plain->sendKeyDown(0);  // another key opens nothing
  EXPECT_EQ(t->editModeMenu(), shown);
  plain->makeFirstResponder(nullptr);
  // The button is checked once the pending work has run, not straight after the focus is lost.
  this->env.runUntilIdle();
  EXPECT_TRUE(t->editButton()->isHidden());
}

}  // namespace
