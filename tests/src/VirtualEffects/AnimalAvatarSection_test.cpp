/*
 * Runs one suite of animal avatar section tests against two backends, the meeting and the main
 * process. Meeting and Main offer the same static functions and type aliases, so one test body
 * serves both through TypeParam. A pick test seeds what the backend holds, reloads the section,
 * clicks a tile by name, then lets a download, a note or a prompt finish and reads back the avatar
 * the backend has applied. Seeding comes before reloadData(), since the reload is what brings it
 * into the list. The last tests cover the footer switch, the whole page and the section's
 * observers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/AnimalAvatarsTestApi.h"

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;
// One avatar to offer, in a form neither backend uses itself; each offer() turns it into its own
// item type. The type and index together identify the avatar, as in {7, 1} for Fox.
struct Animal {
  std::int32_t type, index;
  std::string name;
};

// How each process's backend is set and read.
struct Meeting : MeetingAvatarBackend {
  using Section = VLVECollectionAnimalAvatarViewModel;
  using Manager = IVLVirtualEffectsMgr;
  using Page = VLVirtualEffectsViewController;
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    egret_controls::setConfContextPresent(true);
    for (const char* q : {kSupport, "Is3DAvatarEnabled", "IsAnimal3DAvatarEnabled"}) answer(q, 1);
    signIn(true);
  }
  // Replaces the whole offer rather than adding to it: a later call with Fox alone takes Owl away.
  static void offer(const std::vector<Animal>& animals) {
    std::vector<BskFaceMakeupItem> items;
    for (const auto& a : animals) items.push_back({a.type, a.index, "", a.name, ""});
    // The 5 is the kind that finish() below also passes, and the kind the tests give to note()
    // when the section should react.
    egret_controls::setFaceMakeupItems(5, items);
  }
  static void ready(std::int32_t type, std::int32_t index) {
    egret_controls::setFaceMakeupDataReady(type, index, true);
  }
  // The host posts the data note on the main queue.
  static void finish(std::int32_t type, std::int32_t index, std::int32_t result) {
    egret_controls::finishFaceMakeupDownload(5, type, index, result);
  }
  static void seedCurrent(std::int32_t type, std::int32_t index) {
    // The third value, 7, is not part of the avatar's identity. It must equal kThirdKept, because
    // a test checks that applying another avatar leaves it as it was.
    egret_controls::set3DAvatarSetting({type, index, 7});
  }
  static int downloads() { return calls("DownloadItem"); }
  static constexpr std::int32_t kThirdKept = 7;
};

// Mirrors the static interface of Meeting name for name. A function added to one must be added to
// the other if a shared test calls it, or the typed suite stops compiling.
struct Main : MainAvatarBackend {
  using Section = VLSTVirtualEffectsCollectionAnimalAvatarViewModel;
  using Manager = IVLSTVirtualEffectsMgr;
  using Page = VLSTVirtualEffectsViewController;
  static void setUp() {
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    (void)VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr();  // the sinks that reach the adapter
    for (const char* q : {kSupport, "Is3DAvatarEnabled", "IsAnimal3DAvatarEnabled"}) answer(q, 1);
    signIn(true);
  }
  static void offer(const std::vector<Animal>& animals) {
    std::vector<ps::PSAnimal3dAvatarItem> items;
    for (const auto& a : animals) items.push_back({{a.type, a.index}, 0, "", 0, a.name});
    ps_controls::setAnimalAvatars(items);
  }
  static void ready(std::int32_t type, std::int32_t index) { ps_controls::setAvatarDataReady({type, index}); }
  // The service tells its sinks; the effects adapter posts the note.
  static void finish(std::int32_t type, std::int32_t index, std::int32_t result) {
    ps_controls::finishAvatarDownload({type, index}, 0, result);
    // Waits for the service thread, so the sinks have been told before finish() returns and the
    // caller's own drain() has something to deliver.
    ps_controls::drainServiceThread();
  }
  static void seedCurrent(std::int32_t type, std::int32_t index) { ps_controls::setCurrentAvatar({type, index}); }
  static int downloads() { return calls("Download3dAvatar"); }
  static constexpr std::int32_t kThirdKept = 0;
};

// The fixture for both backends. The base is a template that depends on Copy, so inherited members
// need this-> or they are not looked up there.
template <class Copy>
class AnimalAvatarSectionTest : public EffectsSectionTest<Copy> {
 protected:
  void SetUp() override {
    // A fatal assertion in the base SetUp() only returns from that function. The wrapper makes
    // this one stop too, instead of building a section on a half-made fixture.
    ASSERT_NO_FATAL_FAILURE(EffectsSectionTest<Copy>::SetUp());
    // Two avatars of the same type, so a test that picks one and reports the other shows that the
    // index is compared as well.
    Copy::offer({{7, 1, "Fox"}, {7, 2, "Owl"}});
    this->section = Copy::Section::make(this->view);
    this->section->setScene(1);
  }
  void click(const std::string& name) {
    // A missing tile is a non-fatal failure: the test carries on, so the checks after it may fail
    // as well.
    if (!velt_testing::AnimalAvatarsTestApi(this->section).click(name)) ADD_FAILURE() << "no tile " << name;
  }
  // The double counts requests over the whole test, so a second prompt is seen as 2 and not as 1
  // again.
  download_doubles::Panel& prompt() { return *this->downloads.panels->panel(VLDownloadDialogueTypeAvatar); }
};
using Copies = ::testing::Types<Meeting, Main>;
TYPED_TEST_SUITE(AnimalAvatarSectionTest, Copies, CopyNames<Main>);

TYPED_TEST(AnimalAvatarSectionTest, ShownWithAccessAvatarSupportAndAnimalsAllowed) {
  struct Case {
    bool signedIn;
    const char* token;
    bool support, animals;
    bool shown;
  };
  // The third row is signed out but has a join token, which is enough for access. The last two
  // rows are signed in and each turn off one of the other conditions, showing that neither can be
  // missing.
  for (const auto& c : std::vector<Case>{{true, "", true, true, true},
                                         {false, "", true, true, false},
                                         {false, "vak", true, true, true},
                                         {true, "", false, true, false},
                                         {true, "", true, false, false}}) {
    TypeParam::signIn(c.signedIn);
    egret_controls::setHostJoinVak(c.token);
    TypeParam::answer(TypeParam::kSupport, c.support);
    TypeParam::answer("IsAnimal3DAvatarEnabled", c.animals);
    // The inputs are printed with a failure, since the loop would otherwise not tell which row
    // broke.
    EXPECT_EQ(this->section->enable(), c.shown) << c.signedIn << " '" << c.token << "' " << c.support << c.animals;
  }
}

// Beside the cartoon section the list drops None and its header shows nothing.
TYPED_TEST(AnimalAvatarSectionTest, ListsWithAndWithoutTheCartoonSection) {
  // Makes Owl the applied avatar, which names() marks with a star.
  TypeParam::seedCurrent(7, 2);
  this->section->reloadData();
  EXPECT_EQ(this->names(), (std::vector<std::string>{"LN_None_75803", "Fox", "Owl*"}));
  EXPECT_EQ(this->section->header()->title(), "LN_VirtualAvatars_326342");
  EXPECT_EQ(this->section->referenceSizeForHeaderInSection(0).height, 50);
  EXPECT_EQ(this->section->referenceSizeForFooterInSection(0).height, 40);
  auto tile = std::dynamic_pointer_cast<typename TypeParam::Section::Tile>(
      this->section->itemForRepresentedObjectAtIndexPath(this->at(1)));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->vlAccessibilityValue(), "LN_VirtualAvatars_326342, Fox");
  // None counts as a tile, so Fox, second in None, Fox, Owl, is read out as 2 of 3.
  EXPECT_EQ(tile->vlAccessibilityPosition(), "2 of 3");

  this->section->setHumanAvatarEnable(true);
  this->section->reloadData();
  EXPECT_EQ(this->names(), (std::vector<std::string>{"Fox", "Owl*"}));
  auto header = this->section->header();
  EXPECT_EQ(header->title(), "");
  // The visible title is gone, but the label still carries a name for accessibility.
  EXPECT_EQ(header->titleLabel()->accessibilityLabel(), "animal avatars");
  EXPECT_EQ(this->section->referenceSizeForHeaderInSection(0).height, 1);

  // The selected tile cannot be clicked off.
  EXPECT_FALSE(this->section->shouldChangeVLSelect(false, this->at(1)));
  // With None dropped, Fox is first and Owl second, so these two calls cover an unselected tile
  // and the selected one.
  EXPECT_TRUE(this->section->shouldChangeVLSelect(false, this->at(0)));

  // A meeting lists nothing without its conference context.
  if constexpr (std::is_same_v<TypeParam, Meeting>) {
    egret_controls::setConfContextPresent(false);
    this->section->reloadData();
    EXPECT_TRUE(this->names().empty());
  }
}

TYPED_TEST(AnimalAvatarSectionTest, APickWithMissingDataIsAppliedWhenItsDataArrives) {
  // The pair {-1, -1} stands for no avatar. Neither avatar is marked ready, so the click has to
  // start a download.
  TypeParam::seedCurrent(-1, -1);
  this->section->reloadData();
  this->click("Fox");
  EXPECT_EQ(TypeParam::downloads(), 1);
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  // The star moves to Fox at once while the backend still has {-1, -1}: what is chosen runs ahead
  // of what is applied until the data is there.
  EXPECT_EQ(this->names(), (std::vector<std::string>{"LN_None_75803", "Fox*", "Owl"}));

  // Another kind's note, a failure and a hidden window change nothing.
  this->note(1, 1, 7, 1);
  // The second argument is the result, and 0 is the failure. Kind and avatar are right here, so
  // only the result can hold the pick back.
  this->note(5, 0, 7, 1);
  this->window->orderOut();
  TypeParam::finish(7, 1, 1);
  this->drain();
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));

  // The same download is finished again with the window showing. Fox is still the chosen tile, so
  // this time it is applied.
  this->window->makeKeyAndOrderFront();
  TypeParam::finish(7, 1, 1);
  this->drain();
  EXPECT_EQ(TypeParam::current(), (Pair{7, 1}));
  // Applying changes type and index only: the meeting keeps its seeded 7 and the main process its
  // 0.
  EXPECT_EQ(TypeParam::currentThird(), TypeParam::kThirdKept);
  EXPECT_EQ(TypeParam::brbCleans(), 1);

  // A note for a tile no longer chosen only redraws.
  TypeParam::finish(7, 2, 1);
  this->drain();
  EXPECT_EQ(TypeParam::current(), (Pair{7, 1}));
}

TYPED_TEST(AnimalAvatarSectionTest, APickWithoutTheAvatarPackageGoesThroughItsPrompt) {
  TypeParam::seedCurrent(-1, -1);
  // With the data of both avatars ready no download stands in the way, so the missing package is
  // what stops the pick.
  TypeParam::ready(7, 1);
  TypeParam::ready(7, 2);
  this->downloads.ondemand->missing = {6};
  this->section->reloadData();
  this->click("Fox");
  ASSERT_EQ(this->prompt().requests, 1);
  EXPECT_EQ(this->prompt().parent.lock(), this->window);
  // Cancelled: the section is rebuilt from what is applied.
  this->prompt().finish({2});
  // A result of 2 is a cancel and 1 a success, so nothing is applied yet and the star goes back to
  // None.
  EXPECT_EQ(TypeParam::current(), (Pair{-1, -1}));
  EXPECT_EQ(this->names()[0], "LN_None_75803*");
  // The same prompt ending in success still applies Fox, although the section was rebuilt after
  // the cancel.
  this->prompt().finish({1});
  EXPECT_EQ(TypeParam::current(), (Pair{7, 1}));

  // In scene 3 the prompt gets no parent window, where scene 1 handed it the test's window.
  this->section->setScene(3);
  this->click("Owl");
  EXPECT_EQ(this->prompt().parent.lock(), nullptr);
}

// With the package missing, the data note prompts only for the tile still
// chosen, and an avatar no longer offered by the prompt's end is not applied.
TYPED_TEST(AnimalAvatarSectionTest, TheDataNotePromptsOnlyForTheChosenTile) {
  TypeParam::seedCurrent(-1, -1);
  this->downloads.ondemand->missing = {4};
  this->section->reloadData();
  this->click("Fox");
  // The note is for Owl while Fox is chosen, so it must not open a prompt.
  this->note(5, 1, 7, 2);
  EXPECT_EQ(this->prompt().requests, 0);

  // A failure rebuilds the list, and Try Again still applies the avatar.
  this->note(5, 1, 7, 1);
  ASSERT_EQ(this->prompt().requests, 1);
  // The prompt reports 0 for a failure and then 1 for the retry. The avatar asked for has to
  // outlive the rebuild between the two.
  this->prompt().finish({0, 1});
  EXPECT_EQ(TypeParam::current(), (Pair{7, 1}));

  this->click("Owl");
  this->note(5, 1, 7, 2);
  ASSERT_EQ(this->prompt().requests, 2);
  // Owl is taken off the list while its prompt is open, so the success that follows finds nothing
  // to apply and Fox stays. The clean count stays at 1, from Fox.
  TypeParam::offer({{7, 1, "Fox"}});
  this->section->reloadData();
  this->prompt().finish({1});
  EXPECT_EQ(TypeParam::current(), (Pair{7, 1}));
  EXPECT_EQ(TypeParam::brbCleans(), 1);
}

TYPED_TEST(AnimalAvatarSectionTest, TheFooterSwitchKeepsTheAvatarForAllMeetings) {
  TypeParam::setPersist(true);
  auto footer = this->section->footer();
  EXPECT_EQ(footer->titleButton()->title(), "LN_Setting_Turn_On_Avatar_480748");
  EXPECT_EQ(footer->roundSwitch()->state(), 1);
  // The click sends the switch's state as it stands, so the state is set first: 0 and a click
  // store false, 1 and a click store true.
  footer->roundSwitch()->setState(0);
  footer->roundSwitch()->performClick();
  EXPECT_FALSE(TypeParam::persist());
  footer->roundSwitch()->setState(1);
  footer->roundSwitch()->performClick();
  EXPECT_TRUE(TypeParam::persist());
}

// The page lists the animal avatars right after the user's own, and the
// sign-in tile only when neither is shown.
TYPED_TEST(AnimalAvatarSectionTest, ThePageShowsTheAnimalsAfterTheUsersAvatars) {
  TypeParam::answer("IsCustom3DAvatarEnabled", 1);
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename TypeParam::Manager>();
  ASSERT_NE(manager, nullptr);
  auto page = std::dynamic_pointer_cast<typename TypeParam::Page>(manager->newViewControllerWithScene(1));
  ASSERT_NE(page, nullptr);
  page->view();
  // Lists the avatar sections in page order under names that both backends share. "Collection" has
  // 10 letters, so VLVECollectionAnimalAvatarViewModel, where it starts at 4, is cut at 14 and
  // gives "AnimalAvatarViewModel".
  auto kinds = [&] {
    std::vector<std::string> out;
    for (const auto& s : page->sections()) {
      auto name = dynamic_cast<NSObject&>(*s).className();
      if (name.find("Avatar") != std::string::npos) out.push_back(name.substr(name.find("Collection") + 10));
    }
    return out;
  };
  page->reloadData();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"HumanAvatarViewModel", "AnimalAvatarViewModel"}));
  // The page tells each section about the other, which is what makes the animal list drop None
  // beside the user's own avatars.
  EXPECT_TRUE(page->animalAvatarSection()->humanAvatarEnable());
  EXPECT_TRUE(page->humanAvatarSection()->animalAvatarEnable());

  TypeParam::answer("IsCustom3DAvatarEnabled", 0);
  page->reloadData();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"AnimalAvatarViewModel"}));
  EXPECT_FALSE(page->animalAvatarSection()->humanAvatarEnable());
  // Alone on the page the animal section must offer None again, or there would be no tile for
  // taking the avatar off.
  EXPECT_EQ(page->animalAvatarSection()->dataSource().front()->name(), "LN_None_75803");

  TypeParam::signIn(false);
  page->reloadData();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"UnloginAvatarViewModel"}));
}

TYPED_TEST(AnimalAvatarSectionTest, AReleasedSectionStopsObserving) {
  auto& center = NSNotificationCenter::defaultCenter();
  // The counts are read while the section is alive and compared as differences, so other observers
  // of the same notes do not matter.
  auto data = center.observerCount("kVLFaceMakeupDataDownloaded");
  auto thumbs = center.observerCount("kVLFaceMakeupThumbDownloaded");
  this->section.reset();
  EXPECT_EQ(center.observerCount("kVLFaceMakeupDataDownloaded"), data - 1);
  EXPECT_EQ(center.observerCount("kVLFaceMakeupThumbDownloaded"), thumbs - 1);
}

}  // namespace
