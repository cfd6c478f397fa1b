/*
 * Runs one set of tests over two implementations of the human avatar section, with the structs
 * Meeting and Main standing for their two backends. Both structs offer the same static names and
 * turn them into their own control calls, so a test body written against TypeParam serves both.
 * The fixture builds a fresh section over the base fixture's view and posts the download notices
 * the section reacts to. A typical test seeds the backend, calls reloadData, clicks a tile, posts
 * a notice or finishes a prompt, and then reads the current avatar back from the backend. Seeding
 * comes before reloadData wherever the list is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "ps/Controls.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

// How each process's backend is set and read.
struct Meeting : MeetingAvatarBackend {
  using Section = VLVECollectionHumanAvatarViewModel;
  using Realistic = VLRealisticAvatarHelper;
  using Events = VLRealisticAvatarProtocol;
  // Starts from a signed-in user with support and the cartoon switch on, so a test takes away just
  // what it checks. Photorealistic avatars are left to realistic().
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    answer(kSupport, 1);
    answer("Is3DAvatarEnabled", 1);
    answer("IsCustom3DAvatarEnabled", 1);
    signIn(true);
  }
  // Listed cartoon avatars {1, 1}, {1, 2}, ...; the backend counts extra null ones past them.
  static void cartoons(int listed, int nulls = 0) {
    std::vector<BskCustom3DAvatarItem> items;
    for (int i = 1; i <= listed; ++i) items.push_back({1, i, ""});
    egret_controls::setCustomAvatars(items);
    // Overrides the count alone, so it disagrees with the list: cartoons(2, 1) reports 3 avatars
    // while 2 are listed.
    if (nulls) answer("GetCustom3DAvatarCount", listed + nulls);
  }
  // Marks one avatar's data as present. Picking a cartoon without this starts a download and
  // leaves the current avatar unchanged.
  static void cartoonReady(std::int32_t type, std::int32_t index) {
    egret_controls::setCustomAvatarDataReady({type, index});
  }
  // Photorealistic avatars {9, 1}, {9, 2}, ... with these statuses; data and model present.
  static void realistic(const std::vector<std::int32_t>& statuses) {
    std::vector<BskPhotorealisticAvatarItem> items;
    // The position in the list gives the index, so {10, 3, 10} makes {9, 1}, {9, 2} and {9, 3}.
    // The tests expect a tile for status 10 and none for status 3.
    for (std::size_t i = 0; i < statuses.size(); ++i)
      items.push_back({9, static_cast<std::int32_t>(i + 1), statuses[i], ""});
    egret_controls::setPhotorealisticAvatars(items);
    answer("CanSupportPhotorealisticAvatar", 1);
    answer("IsAvatarDataReady", 1);
    answer("IsVideoModelDownloaded", 1);
    // This flag sits on a shared helper that outlives the test, which is why TearDown turns it off
    // again.
    Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  }
  static void videoModel(bool present) { answer("IsVideoModelDownloaded", present); }
  // The third value is expected to survive a later pick, so a test can seed 7 here and look for it
  // after the avatar changes.
  static void seedCurrent(std::int32_t type, std::int32_t index, std::int32_t third) {
    egret_controls::set3DAvatarSetting({type, index, third});
  }
  // The two backends name this call differently; tests pass the constant to calls() to count
  // downloads.
  static constexpr const char* kCartoonDownload = "DownloadCustom3DAvatar";
};

// Mirrors Meeting name for name. A member used through TypeParam has to exist in both structs with
// a matching signature, or the typed tests do not compile.
struct Main : MainAvatarBackend {
  using Section = VLSTVirtualEffectsCollectionHumanAvatarViewModel;
  using Realistic = VLSTRealisticAvatarHelper;
  using Events = VLSTRealisticAvatarProtocol;
  static void setUp() {
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    answer(kSupport, 1);
    answer("Is3DAvatarEnabled", 1);
    answer("IsCustom3DAvatarEnabled", 1);
    signIn(true);
  }
  static void cartoons(int listed, int nulls = 0) {
    std::vector<ps::PSCustom3dAvatarItem> items;
    for (int i = 1; i <= listed; ++i) items.push_back({{1, i}, 0, ""});
    (void)nulls;  // the service's list holds no gaps
    ps_controls::setAvatars(items, {});
  }
  static void cartoonReady(std::int32_t type, std::int32_t index) { ps_controls::setAvatarDataReady({type, index}); }
  static void realistic(const std::vector<std::int32_t>& statuses) {
    std::vector<ps::PSPhotorealisticAvatarItem> items;
    for (std::size_t i = 0; i < statuses.size(); ++i)
      items.push_back({{9, static_cast<std::int32_t>(i + 1)}, statuses[i], ""});
    ps_controls::setPhotorealisticAvatars(items);
    // These answers overwrite earlier ones, so a test that wants the video model missing calls
    // videoModel(false) after realistic(), not before.
    answer("IsSupportPhotorealisticAvatar", 1);
    answer("IsPhotorealisticAvatarDataReady", 1);
    answer("IsVideoModelDownloaded", 1);
    Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  }
  static void videoModel(bool present) { answer("IsVideoModelDownloaded", present); }
  // The third value is accepted to keep the signature equal to Meeting's and is dropped, so tests
  // expect currentThird() to be 0 here.
  static void seedCurrent(std::int32_t type, std::int32_t index, std::int32_t) {
    ps_controls::setCurrentAvatar({type, index});
  }
  static constexpr const char* kCartoonDownload = "Download3dAvatar";
};

// The base class depends on Copy, so inherited members are reached through this->; a bare name
// would not be looked up in the base.
template <class Copy>
class HumanAvatarSectionTest : public EffectsSectionTest<Copy> {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns from that function alone. The macro passes it on
    // and stops here, before a section is made from a view that may not be ready.
    ASSERT_NO_FATAL_FAILURE(EffectsSectionTest<Copy>::SetUp());
    this->section = Copy::Section::make(this->view);
    // Scene 1 is the ordinary page in these tests; they switch to 3 for a host page.
    this->section->setScene(1);
  }
  void TearDown() override {
    // Reset before the base tears down, or the next test would begin with photorealistic avatars
    // enabled.
    Copy::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    EffectsSectionTest<Copy>::TearDown();
  }
  // The banner has no name of its own.
  std::vector<std::string> names() {
    // One entry per tile in list order, with a star on a selected one. An entry's position is the
    // number the tests pass to click() and at().
    std::vector<std::string> out;
    for (const auto& item : this->section->dataSource()) {
      auto name = item->itemType() == kVLVEAvatarBanner ? std::string("banner") : item->name();
      out.push_back(name + (item->isSelected() ? "*" : ""));
    }
    return out;
  }
  void avatarDownloaded(std::int32_t type, std::int32_t index, bool result) {
    NSNotificationCenter::defaultCenter().postNotificationName("kCustom3DAvatarAllElementsInAvatarDownloaded", nullptr,
                                                               {{"type", type}, {"index", index}, {"result", result}});
  }
  void partsDownloaded(bool result) {
    NSNotificationCenter::defaultCenter().postNotificationName("kCustom3DAvatarAllElementsInDefaultComponentDownloaded",
                                                               nullptr, {{"result", result}});
  }
  void videoModelDownloaded(bool success) {
    // The notice goes to targets of this backend's own protocol, so the same call reaches
    // whichever section type is under test.
    VLRouterCenter::shared().posterForProtocol<typename Copy::Events>().post(
        [success](typename Copy::Events& target) { target.onVideoModelDownloaded(success); });
  }
  // Gives null until an avatar prompt has been requested. find() is used so that looking does not
  // insert an empty entry. The pointer is borrowed from the panels map, and a repeated request
  // counts up on the same panel.
  download_doubles::Panel* prompt() {
    auto& panels = this->downloads.panels->panels;
    auto it = panels.find(VLDownloadDialogueTypeAvatar);
    return it == panels.end() ? nullptr : it->second.get();
  }
  bool editorShowing() { return this->section->isHumanAvatarWindowShowing(); }
};
using Copies = ::testing::Types<Meeting, Main>;
TYPED_TEST_SUITE(HumanAvatarSectionTest, Copies, CopyNames<Main>);

TYPED_TEST(HumanAvatarSectionTest, ShownWithAccessAvatarSupportAndAKindOfAvatarAllowed) {
  struct Case {
    bool signedIn;
    const char* token;
    bool support, cartoon, realistic;
    bool shown;
  };
  // A row is shown when (signedIn or a token) and support and (cartoon or realistic) hold. Row
  // three is signed out but has a token, so it shows; row four allows both kinds but lacks
  // support, so it stays hidden.
  for (const auto& c : std::vector<Case>{{true, "", true, true, false, true},
                                         {false, "", true, true, false, false},
                                         {false, "vak", true, true, false, true},
                                         {true, "", false, true, true, false},
                                         {true, "", true, false, false, false},
                                         {true, "", true, false, true, true}}) {
    // Backend state carries over from row to row, so each row sets its switches again.
    TypeParam::signIn(c.signedIn);
    egret_controls::setHostJoinVak(c.token);
    TypeParam::answer(TypeParam::kSupport, c.support);
    TypeParam::answer("IsCustom3DAvatarEnabled", c.cartoon);
    if (c.realistic) TypeParam::realistic({});
    // realistic({}) leaves the flag on, so it is written in every row; without this, row five
    // would inherit it from row four and be shown.
    TypeParam::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(c.realistic);
    EXPECT_EQ(this->section->enable(), c.shown)
        << c.signedIn << " '" << c.token << "' " << c.support << c.cartoon << c.realistic;
  }
}

TYPED_TEST(HumanAvatarSectionTest, ListsBannerNoneCreateRealisticThenCartoonNumberedByPosition) {
  // The meeting backend reports three avatars here but lists two. Both sections must end with two
  // cartoon tiles and no blank third one.
  TypeParam::cartoons(2, 1);
  this->section->reloadData();
  EXPECT_EQ(this->names(), (std::vector<std::string>{"LN_None_75803*", "LN_Human_Avatar_Create_Your_Avatar_351270",
                                                     "cartoon avatar 1", "cartoon avatar 2"}));

  // No photorealistic avatar yet: the banner leads, except on a host page.
  TypeParam::realistic({});
  this->section->reloadData();
  EXPECT_EQ(this->names().front(), "banner");
  EXPECT_EQ(this->section->sizeForItemAtIndexPath(this->at(0)).height, 60);
  this->section->setScene(3);
  this->section->reloadData();
  EXPECT_EQ(this->names().front(), "LN_None_75803*");

  // A photorealistic avatar not ready leaves a gap in the numbering.
  TypeParam::realistic({10, 3, 10});
  // The star has to move from None to the avatar with index 3. That tile is the second one of its
  // kind on screen yet keeps the name "AI avatar 3", because {9, 2} still counts.
  TypeParam::seedCurrent(9, 3, 0);
  this->section->setScene(1);
  this->section->reloadData();
  EXPECT_EQ(this->names(),
            (std::vector<std::string>{"LN_None_75803", "LN_Human_Avatar_Create_Your_Avatar_351270", "AI avatar 1",
                                      "AI avatar 3*", "cartoon avatar 1", "cartoon avatar 2"}));

  // A meeting without its face-makeup data lists None alone.
  if constexpr (std::is_same_v<TypeParam, Meeting>) {
    // Comes last because the interface stays absent for the rest of the test. Even the create tile
    // is gone then.
    egret_controls::setInterfacePresent("IBskFaceMakeupDataAPI", false);
    this->section->reloadData();
    EXPECT_EQ(this->names(), (std::vector<std::string>{"LN_None_75803"}));
  }
}

TYPED_TEST(HumanAvatarSectionTest, TilesReadTheirKindStateAndPosition) {
  TypeParam::cartoons(1);
  this->section->reloadData();
  using Tile = typename TypeParam::Section::Tile;
  auto create = std::dynamic_pointer_cast<Tile>(this->section->itemForRepresentedObjectAtIndexPath(this->at(1)));
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->vlAccessibilityValue(),
            "LN_VirtualAvatars_326342, LN_Human_Avatar_Create_Your_Avatar_351270, Try new custom avatars for meetings");
  // The three tiles are None, create and one cartoon, so the create tile is second.
  EXPECT_EQ(create->vlAccessibilityPosition(), "2 of 3");
  EXPECT_EQ(create->scene(), 1);

  // At the cartoon limit the create tile is dimmed.
  TypeParam::answer("GetCustom3DAvatarCount", 100);
  TypeParam::cartoons(100);
  this->section->reloadData();
  create = std::dynamic_pointer_cast<Tile>(this->section->itemForRepresentedObjectAtIndexPath(this->at(1)));
  EXPECT_EQ(create->vlAccessibilityValue(),
            "LN_VirtualAvatars_326342, LN_Human_Avatar_Create_Your_Avatar_351270, Try new custom avatars for meetings, "
            "LN_Accessibility_Role_Dimmed_342105");
  // Being dimmed is not just spoken: the tile also refuses the selection.
  EXPECT_FALSE(this->section->shouldChangeVLSelect(true, this->at(1)));
}

TYPED_TEST(HumanAvatarSectionTest, FooterCarriesTheKeepSwitchUnlessAnimalAvatarsShareTheSection) {
  TypeParam::setPersist(true);
  auto footer = std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
      this->section->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, this->at(0)));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->titleButton()->title(), "LN_Setting_Turn_On_Avatar_480748");
  EXPECT_EQ(footer->roundSwitch()->state(), 1);
  EXPECT_EQ(this->section->referenceSizeForFooterInSection(0).height, 40);
  footer->roundSwitch()->setState(0);
  // The click has to carry the off state through to the backend, so the result is read from
  // persist() and not from the switch.
  footer->roundSwitch()->performClick();
  EXPECT_FALSE(TypeParam::persist());

  this->section->setAnimalAvatarEnable(true);
  // The size and the view are asked for separately, so both must drop the footer. The cast below
  // gives null for a missing view and for a view of another type alike.
  EXPECT_EQ(this->section->referenceSizeForFooterInSection(0).height, 0);
  EXPECT_EQ(std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
                this->section->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, this->at(0))),
            nullptr);
  auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(
      this->section->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, this->at(0)));
  EXPECT_EQ(header->titleLabel()->accessibilityLabel(), "human avatars");
}

TYPED_TEST(HumanAvatarSectionTest, APickWithoutDataWaitsForItsDownloadThenAppliesAndEndsBeRightBack) {
  TypeParam::cartoons(2);
  TypeParam::seedCurrent(-1, -1, 7);
  this->section->reloadData();
  // Tiles 0 and 1 are None and create, so 3 is the second cartoon, {1, 2}. Its tile is starred at
  // once, while the backend keeps {-1, -1} until the data is there.
  this->click(3);
  EXPECT_EQ(TypeParam::calls(TypeParam::kCartoonDownload), 1);
  EXPECT_EQ(this->names()[3], "cartoon avatar 2*");
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));

  // Another avatar's note, and a failed one, apply nothing.
  this->avatarDownloaded(1, 1, true);
  this->avatarDownloaded(1, 2, false);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));

  // The data is marked ready before the notice goes out. The pick must also have outlived the
  // failed notice above, since nothing clicks again.
  TypeParam::cartoonReady(1, 2);
  this->avatarDownloaded(1, 2, true);
  EXPECT_EQ(TypeParam::current(), (Pair{1, 2}));
  // Meeting carries the seeded 7 over into the new setting; Main did not store it.
  EXPECT_EQ(TypeParam::currentThird(), (std::is_same_v<TypeParam, Meeting> ? 7 : 0));
  EXPECT_EQ(TypeParam::brbCleans(), 1);
}

TYPED_TEST(HumanAvatarSectionTest, AMissingPackageIsPromptedForAndOnlySuccessApplies) {
  TypeParam::cartoons(1);
  TypeParam::cartoonReady(1, 1);
  // The avatar's own data is ready, so the missing package is the one thing holding this pick
  // back.
  this->downloads.ondemand->missing = {VLDownloadTypeNebulon};
  this->section->reloadData();
  this->click(2);
  ASSERT_NE(this->prompt(), nullptr);
  EXPECT_EQ(this->prompt()->parent.lock(), this->window);
  // Ending without success drops the pick: the backend is untouched and the star is back on None.
  this->prompt()->finish({2});
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  EXPECT_EQ(this->names()[0], "LN_None_75803*");
  // A failure then Try Again ends applied.
  this->prompt()->finish({0, 1});
  EXPECT_EQ(TypeParam::current(), (Pair{1, 1}));

  // A host page's prompt stands alone; a released section is skipped.
  this->section->setScene(3);
  this->click(2);
  EXPECT_EQ(this->prompt()->requests, 2);
  EXPECT_EQ(this->prompt()->parent.lock(), nullptr);
  // The earlier success left {1, 1} in the backend. Clearing it first lets the last check tell
  // whether the finished prompt applied anything after the section was gone.
  TypeParam::seedCurrent(-1, -1, 0);
  this->section.reset();
  this->prompt()->finish({1});
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
}

TYPED_TEST(HumanAvatarSectionTest, APhotorealisticPickWaitsForTheVideoModelAndAppliesQuietly) {
  TypeParam::realistic({10});
  TypeParam::videoModel(false);
  this->section->reloadData();
  ASSERT_EQ(this->names()[2], "AI avatar 1");
  this->click(2);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  // The avatar's data arriving first defers to the model.
  this->avatarDownloaded(9, 1, true);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));

  // A failed model download applies nothing but keeps the pick waiting, as the later success goes
  // on without a new click.
  this->videoModelDownloaded(false);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  // Even on a host page this prompt sits on the page's window.
  this->section->setScene(3);
  // The pick passes two gates in turn: first the video model, then this package. With the model
  // present the section asks for the package and still applies nothing.
  this->downloads.ondemand->missing = {VLDownloadTypePinhole};
  TypeParam::videoModel(true);
  this->videoModelDownloaded(true);
  ASSERT_NE(this->prompt(), nullptr);
  EXPECT_EQ(this->prompt()->parent.lock(), this->window);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  this->prompt()->finish({1});
  EXPECT_EQ(TypeParam::current(), (Pair{9, 1}));
  // Applying a cartoon avatar counts one clean; this kind must leave the count at 0.
  EXPECT_EQ(TypeParam::brbCleans(), 0);
}

TYPED_TEST(HumanAvatarSectionTest, TheCreateTileFetchesDefaultPartsOrOpensTheEditor) {
  EXPECT_FALSE(this->editorShowing());
  EXPECT_EQ(this->section->humanAvatarMgrIfAny(), nullptr);
  this->section->reloadData();
  // The create tile acts as a button: it starts its work and answers false, so the selection stays
  // where it was.
  EXPECT_FALSE(this->section->shouldChangeVLSelect(true, this->at(1)));
  EXPECT_EQ(TypeParam::calls("DownloadDefaultComponent"), 1);
  EXPECT_FALSE(this->editorShowing());

  // The parts arriving open the editor, unless the page is hidden or at its limits.
  this->window->orderOut();
  this->partsDownloaded(true);
  EXPECT_FALSE(this->editorShowing());
  this->window->makeKeyAndOrderFront();
  this->partsDownloaded(false);
  EXPECT_FALSE(this->editorShowing());
  // Third refusal: the page is visible and the parts arrived, but 100 avatars are at the limit.
  // Going back to 0 shows that the same notice then opens the editor.
  TypeParam::answer("GetCustom3DAvatarCount", 100);
  TypeParam::cartoons(100);
  this->partsDownloaded(true);
  EXPECT_FALSE(this->editorShowing());
  TypeParam::answer("GetCustom3DAvatarCount", 0);
  TypeParam::cartoons(0);
  this->partsDownloaded(true);
  ASSERT_TRUE(this->editorShowing());
  auto editor = this->section->humanAvatarMgrIfAny();
  // Type -1 means no existing avatar is being edited, which is how a new one is created.
  EXPECT_EQ(editor->avatarID().type, -1);
  EXPECT_TRUE(editor->isCreatingCartoonAvatar());
  // No mask outside a host page; closing drops the editor.
  EXPECT_EQ(this->section->avatarWindowMaskView(), nullptr);
  editor->closeForTesting();
  EXPECT_FALSE(this->editorShowing());
  EXPECT_EQ(this->section->humanAvatarMgrIfAny(), nullptr);

  // With the parts already present the same click opens the editor directly, with no notice
  // needed.
  TypeParam::answer("IsDefaultComponentReady", 1);
  EXPECT_FALSE(this->section->shouldChangeVLSelect(true, this->at(1)));
  EXPECT_TRUE(this->editorShowing());
}

TYPED_TEST(HumanAvatarSectionTest, OnAHostPageTheMaskCoversThePageWhileTheEditorIsOpen) {
  auto host = std::make_shared<NSView>(NSRect{{0, 0}, {300, 200}});
  // A subview that is there beforehand lets the test see that the mask goes on top of it and that
  // closing removes the mask alone.
  host->addSubview(std::make_shared<NSView>());
  this->section->setMaskHostView(host);
  this->section->setScene(3);
  TypeParam::cartoons(1);
  this->section->reloadData();
  using Tile = typename TypeParam::Section::Tile;
  auto tile = std::dynamic_pointer_cast<Tile>(this->section->itemForRepresentedObjectAtIndexPath(this->at(2)));
  // Edit without the avatar's data fetches it first.
  tile->onEditMenuActionEdit();
  EXPECT_FALSE(this->editorShowing());
  EXPECT_EQ(TypeParam::calls(TypeParam::kCartoonDownload), 1);
  // The finished data does not reopen the editor by itself here; the edit action is sent a second
  // time.
  TypeParam::cartoonReady(1, 1);
  tile->onEditMenuActionEdit();
  ASSERT_TRUE(this->editorShowing());
  EXPECT_EQ(this->section->humanAvatarMgrIfAny()->avatarID().index, 1);
  auto mask = this->section->avatarWindowMaskView();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(host->subviews().back(), mask);
  EXPECT_EQ(mask->frame().size.width, 300);
  EXPECT_EQ(mask->autoresizingMask(), 18u);
  EXPECT_TRUE(mask->wantsLayer());

  this->section->humanAvatarMgrIfAny()->closeForTesting();
  EXPECT_EQ(this->section->avatarWindowMaskView(), nullptr);
  EXPECT_EQ(host->subviews().size(), 1u);
}

TYPED_TEST(HumanAvatarSectionTest, TheEditorNeedsAVisiblePage) {
  this->window->orderOut();
  // The pair {-1, -1} asks for a new avatar. A hidden window must refuse even this direct call,
  // not just the create tile.
  this->section->showHumanAvatarWindow({-1, -1});
  EXPECT_FALSE(this->editorShowing());
}

TYPED_TEST(HumanAvatarSectionTest, APolicyChangeClosesAnEditorDoingWhatIsNoLongerAllowed) {
  struct Case {
    bool realisticFlow;
    const char* lost;  // the switch turned off
    bool closes;
  };
  // Rows one and two lose something the cartoon flow needs. Row three loses the cartoon switch
  // during the photorealistic flow, which does not depend on it. Row four loses nothing, so the
  // notice alone must not close the editor.
  for (const auto& c : std::vector<Case>{{false, "IsCustom3DAvatarEnabled", true},
                                         {false, TypeParam::kSupport, true},
                                         {true, "IsCustom3DAvatarEnabled", false},
                                         {false, "", false}}) {
    // Turns back on what the previous row switched off; otherwise the editor might not open for
    // this one.
    TypeParam::answer(TypeParam::kSupport, 1);
    TypeParam::answer("IsCustom3DAvatarEnabled", 1);
    if (c.realisticFlow) TypeParam::realistic({10});
    // This flag decides which flow a new avatar starts in, as the assertion on
    // isCreatingRealisticAvatar() checks. Row four needs it off again after row three.
    TypeParam::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(c.realisticFlow);
    this->section->showHumanAvatarWindow({-1, -1});
    ASSERT_TRUE(this->editorShowing());
    ASSERT_EQ(this->section->humanAvatarMgrIfAny()->isCreatingRealisticAvatar(), c.realisticFlow);
    // An empty name means there is no switch to turn off.
    if (*c.lost) TypeParam::answer(c.lost, 0);
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
    EXPECT_EQ(!this->editorShowing(), c.closes) << c.lost << " " << c.realisticFlow;
    // Closes the editor that rows three and four leave open, and has to do no harm when the notice
    // already closed it.
    this->section->closeHumanAvatarWindowIfNeed();
    EXPECT_FALSE(this->editorShowing());
  }
}

TYPED_TEST(HumanAvatarSectionTest, AReleasedSectionHearsNothing) {
  std::weak_ptr<typename TypeParam::Section> weak = this->section;
  this->section.reset();
  // Expiry proves that no router, notice or callback owns the section. The fixture's pointer is
  // the last one.
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLVideoEventProtocol>(), 0u);
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<typename TypeParam::Events>(), 0u);
  // These posts carry no expectation of their own: the test passes if none of them reaches the
  // destroyed section and crashes.
  this->videoModelDownloaded(true);
  this->avatarDownloaded(1, 1, true);
  this->partsDownloaded(true);
}

}  // namespace
