/*
 * Runs one set of tests over the video filter section of two processes, a meeting copy and a main
 * copy, and then a few more on the main copy's tile. Meeting and Main are trait structs with the
 * same static names, so a test body seeds filters, finishes downloads and reads results without
 * knowing which fake backend answers. A test seeds the backend, calls reloadData so the section
 * picks the rows up, acts through clicks, notes or prompt answers, and then compares the backend's
 * applied list and its call record. The backend state is shared by a whole test, so later steps
 * build on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLPlainWindow.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"
#include "ps/IPSContext.h"
#include "ps/IPSVideoFilterConfig.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

namespace {
using IDs = std::vector<std::pair<std::int32_t, std::int32_t>>;
// One filter in a form that suits both backends; each setFilters turns it into its own item type.
// The pair of type and index identifies a filter, as in the IDs lists, and the name may be empty.
struct Rec {
  std::int32_t type, index;
  std::string name;
};

// How each process's backend is set and read.
struct Meeting {
  using Section = VLVECollectionVideoFilterViewModel;
  using Manager = IVLVirtualEffectsMgr;
  // Both answers are set to 1 because the tests expect the section to report itself enabled.
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfContextPresent(true);
    egret_controls::setAnswer("IsFaceMakeupEnabled", 1);
    egret_controls::setAnswer("CanSupportFaceMakeup", 1);
  }
  // The string fields beside the name stay empty. The leading 1 passed with the items is the same
  // value finish() passes for a download.
  static void setFilters(const std::vector<Rec>& recs) {
    std::vector<BskFaceMakeupItem> items;
    for (const auto& r : recs) items.push_back({r.type, r.index, "", r.name, ""});
    egret_controls::setFaceMakeupItems(1, items);
  }
  static void setApplied(const IDs& ids) {
    std::vector<BskFaceMakeupID> out;
    for (auto [t, i] : ids) out.push_back({t, i});
    egret_controls::setAppliedFaceMakeups(out);
  }
  // Reads the backend's own list, not the section's selection, so a pick that is shown but not yet
  // saved does not appear here.
  static IDs applied() {
    IDs out;
    for (auto id : egret_controls::appliedFaceMakeups()) out.emplace_back(id.type, id.index);
    return out;
  }
  // Marks a filter's data as already present, so that picking it needs no download and a test can
  // look at the component prompt alone.
  static void ready(std::int32_t t, std::int32_t i) { egret_controls::setFaceMakeupDataReady(t, i, true); }
  static void finish(std::int32_t t, std::int32_t i, std::int32_t result) {
    egret_controls::finishFaceMakeupDownload(1, t, i, result);
  }
  // rfind with position 0 matches only at the start of the string, so this is a prefix test whose
  // true or false adds 1 or 0. A call is counted whatever arguments follow its name.
  static int downloads() {
    int n = 0;
    for (const auto& c : egret_controls::calls()) n += c.rfind("DownloadItem", 0) == 0;
    return n;
  }
  // Asks through the interface instead of the control functions, so the interface must be present
  // when this is called.
  static bool persist() { return VLVEConferenceBackend::videoApi()->IsFaceMakeupSettingPersist(0) != 0; }
  static bool asksBeforeRemoving() { return VLVEConferenceBackend::videoApi()->IsAskBeforeRemovingAppFilter() != 0; }
  static std::vector<std::string> record() { return egret_controls::calls(); }
  // Matched as a prefix, because the arguments that follow do not matter to the order check.
  // kRemoved is compared as a whole string and so fits only filter 3/1000001.
  static constexpr const char* kCleared = "SetFaceMakeupSetting";
  static constexpr const char* kRemoved = "RemoveItem 3 1000001";
};
struct Main {
  using Section = VLSTVirtualEffectsCollectionVideoFilterViewModel;
  using Manager = IVLSTVirtualEffectsMgr;
  // The videoMgr() result is dropped because the call is made for its side effect. It has to come
  // before a test finishes a download, or the completion would have no sink to travel through.
  static void setUp() {
    ps_controls::setAnswer("IsVideoFilterEnabled", 1);
    ps_controls::setAnswer("IsSupportFaceMakeup", 1);
    (void)VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr();  // the sinks that reach the adapter
  }
  static void setFilters(const std::vector<Rec>& recs) {
    std::vector<ps::PSVideoFilterItem> items;
    for (const auto& r : recs) items.push_back({r.type, r.index, "", r.name, ""});
    ps_controls::setVideoFilters(items);
  }
  static void setApplied(const IDs& ids) {
    std::vector<ps::PSVideoFilterSingleConfig> out;
    for (auto [t, i] : ids) out.push_back({t, i});
    ps_controls::setAppliedVideoFilters(out);
  }
  static IDs applied() {
    IDs out;
    for (auto f : ps_controls::appliedVideoFilters()) out.emplace_back(f.type, f.index);
    return out;
  }
  static void ready(std::int32_t t, std::int32_t i) { ps_controls::setVideoFilterDataReady(t, i); }
  static void finish(std::int32_t t, std::int32_t i, std::int32_t result) {
    ps_controls::finishVideoFilterDownload(t, i, result);
  }
  // Same prefix count as in Meeting, over this backend's event list and its own call name.
  static int downloads() {
    int n = 0;
    for (const auto& c : ps_controls::events()) n += c.rfind("DownloadVideoFilter", 0) == 0;
    return n;
  }
  static bool persist() {
    return VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoFilterConfig()->IsVideoFilterPersist(1, 0) != 0;
  }
  // The answer is read from the context of the default scene's app manager, the same scene that
  // setUp prepares.
  static bool asksBeforeRemoving() {
    return VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsContext()->IsAskBeforeRemovingAppFilter() != 0;
  }
  static std::vector<std::string> record() { return ps_controls::events(); }
  static constexpr const char* kCleared = "SetAppliedVideoFilters 1";
  static constexpr const char* kRemoved = "RemoveVideoFilter 3 1000001";
};

// Copy is one of the two trait structs. The base class depends on it, which is why inherited
// members are reached through this-> here and in the typed tests.
template <class Copy>
class FilterSectionTest : public EffectsSectionTest<Copy> {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function. The macro makes this one
    // return too, before the section is built on a view that may not exist.
    ASSERT_NO_FATAL_FAILURE(EffectsSectionTest<Copy>::SetUp());
    this->section = Copy::Section::initWithCollectionView(this->view);
  }
  download_doubles::Panel& prompt() { return *this->downloads.panels->panel(3); }
};
using Copies = ::testing::Types<Meeting, Main>;
// Each typed test below runs once for Meeting and once for Main, with CopyNames supplying the
// readable suffix.
TYPED_TEST_SUITE(FilterSectionTest, Copies, CopyNames<Main>);

// Row 0 is the None tile, so the backend's first filter sits at row 1. A star in names() marks the
// selected row, which is None while nothing is applied.
TYPED_TEST(FilterSectionTest, ListsNoneThenTheBackendsFiltersSelectingTheApplied) {
  // Type 3 alone does not make an app's filter: 1000001 counts as one, 1000000 does not, and
  // 2000001 keeps its plain name. The empty name on 1000001 shows the fallback, since its title
  // then says "Velt App" where an app's name would stand.
  TypeParam::setFilters({{1, 5, "Warm"}, {3, 1000001, ""}, {3, 1000000, "Edge"}, {3, 2000001, "Far"}, {1, 7, "Cool"}});
  EXPECT_TRUE(this->section->enable());
  this->section->reloadData();
  EXPECT_EQ(this->names(),
            (std::vector<std::string>{"LN_None_75803*", "Warm", "LN_Apps_Filter_Generated_By_Velt App_AppName_495525",
                                      "Edge", "Far", "Cool"}));
  // Row 2 is 3/1000001 and row 3 is 3/1000000, one step below it, which pins the lower edge of the
  // app range.
  EXPECT_TRUE(this->section->dataSource()[2]->isVAppSummitFilter());
  EXPECT_FALSE(this->section->dataSource()[3]->isVAppSummitFilter());
  // With None selected there is nothing that could need the component; the same question turns
  // true below once Warm is applied.
  EXPECT_FALSE(this->section->needCheckPinhole());

  TypeParam::setApplied({{1, 5}});
  this->section->reloadData();
  EXPECT_EQ(this->names()[0], "LN_None_75803");
  EXPECT_EQ(this->names()[1], "Warm*");
  EXPECT_TRUE(this->section->needCheckPinhole());
  auto tile = this->section->tileAt(NSIndexPath::indexPathForItem(1, 0));
  EXPECT_EQ(tile->vlAccessibilityValue(), "LN_VideoFilters_1319141, Warm");
  // The position counts from one and includes None: item 1 of five filters plus None reads "2 of
  // 6".
  EXPECT_EQ(tile->vlAccessibilityPosition(), "2 of 6");
}

// The tile is selected at once, but the backend is written only after the filter's data has
// arrived.
TYPED_TEST(FilterSectionTest, APickWithMissingDataWaitsForItsNote) {
  TypeParam::setFilters({{1, 5, "Warm"}, {1, 7, "Cool"}});
  this->section->reloadData();
  this->click(1);
  EXPECT_EQ(TypeParam::downloads(), 1);
  EXPECT_TRUE(TypeParam::applied().empty());
  EXPECT_EQ(this->names()[1], "Warm*");
  // A selected tile cannot be clicked off.
  EXPECT_FALSE(this->section->shouldChangeVLSelect(false, NSIndexPath::indexPathForItem(1, 0)));

  // Three near misses follow, and none may apply the pick: other categories, the right category
  // while the window is ordered out, and category 1 with a 0 where the others carry a 1.
  for (std::int64_t cate : {2, 3, 4, 5}) this->note(cate, 1, 1, 5);
  this->window->orderOut();
  this->note(1, 1, 1, 5);
  EXPECT_TRUE(TypeParam::applied().empty());
  // The window comes back first, so that the next note can be turned down only for its 0.
  this->window->makeKeyAndOrderFront();
  this->note(1, 0, 1, 5);
  EXPECT_TRUE(TypeParam::applied().empty());

  // This completion comes from the backend instead of a hand-made note, and the loop must run
  // before the result is visible. Warm is applied without another click, so the pick outlived the
  // notes above.
  TypeParam::finish(1, 5, 1);
  this->env.runUntilIdle();
  EXPECT_EQ(TypeParam::applied(), (IDs{{1, 5}}));
}

TYPED_TEST(FilterSectionTest, APickWithoutTheComponentGoesThroughThePrompt) {
  TypeParam::setFilters({{1, 5, "Warm"}, {1, 7, "Cool"}});
  // The data of both filters is ready, which leaves the missing component as the one thing that
  // can hold a pick back.
  TypeParam::ready(1, 5);
  TypeParam::ready(1, 7);
  this->downloads.ondemand->missing = {4};
  this->section->reloadData();
  this->click(1);
  ASSERT_EQ(this->prompt().requests, 1);
  // The parent is held weakly, so lock() is needed to compare it with the section's window.
  EXPECT_EQ(this->prompt().parent.lock(), this->window);
  // Failure and cancellation drop the unsaved choice; a later success saves it.
  this->prompt().finish({0});
  EXPECT_TRUE(TypeParam::applied().empty());
  // The selection falls back to what the backend holds, which is nothing, so the star returns to
  // None.
  EXPECT_EQ(this->names()[0], "LN_None_75803*");
  this->prompt().finish({2});
  EXPECT_TRUE(TypeParam::applied().empty());
  // The same request is answered a third time. It still saves 1/5 although the selection had gone
  // back to None, so the answer does not rely on the current selection to know the pick.
  this->prompt().finish({1});
  EXPECT_EQ(TypeParam::applied(), (IDs{{1, 5}}));

  // In scene 3 the prompt is given no parent window, unlike the request above.
  this->section->setScene(3);
  this->click(2);
  EXPECT_EQ(this->prompt().parent.lock(), nullptr);
}

TYPED_TEST(FilterSectionTest, PickingNoneWritesAnEmptySettingAndTheFooterFollowsTheBackend) {
  TypeParam::setFilters({{1, 5, "Warm"}});
  TypeParam::setApplied({{1, 5}});
  this->section->reloadData();
  // Item 0 is None; choosing it has to empty the applied list, not store a filter of its own.
  this->click(0);
  EXPECT_TRUE(TypeParam::applied().empty());

  auto footer = this->section->footer();
  EXPECT_EQ(footer->roundSwitch()->state(), 0);
  // The state is set before the click because the click stores the state it finds: 1 is saved as
  // on, and 0 further down as off.
  footer->roundSwitch()->setState(1);
  footer->roundSwitch()->performClick();
  EXPECT_TRUE(TypeParam::persist());
  // Asking for the footer again shows that its switch is filled from the stored setting, not only
  // from the click on the earlier view.
  EXPECT_EQ(this->section->footer()->roundSwitch()->state(), 1);
  footer->roundSwitch()->setState(0);
  footer->roundSwitch()->performClick();
  EXPECT_FALSE(TypeParam::persist());
}

// The page offers the filters package only for a chosen filter that can be
// applied, and only while the component is missing.
TYPED_TEST(FilterSectionTest, ThePageAsksTheFiltersWhetherToOfferTheComponent) {
  TypeParam::setFilters({{1, 5, "Warm"}});
  TypeParam::setApplied({{1, 5}});
  // The manager type differs per copy, and typename is required because it is a member of the
  // template parameter.
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename TypeParam::Manager>();
  ASSERT_NE(manager, nullptr);
  auto page = manager->newViewControllerWithScene(1);
  page->view();
  page->reloadData();
  // Filled in by needDownloadPinhole when the answer is true; starting at 0 makes a change
  // visible.
  VLDownloadDialogueType kind = 0;
  EXPECT_FALSE(page->needDownloadPinhole(kind));

  // The page is not reloaded after this line, so the missing component must be noticed at the time
  // of the question.
  this->downloads.ondemand->missing = {4};
  EXPECT_TRUE(page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, VLDownloadDialogueTypeVideoFilter);

  // An applied avatar disables the chosen filter.
  ps_controls::setCameras({{"cam", "FaceTime", ""}});  // the avatar state is the camera's
  // Each copy reads its own query name, so both are set and the shared body needs no branch. The
  // same pair is cleared again below.
  egret_controls::setAnswer("Is3DAvatarApplied", 1);
  ps_controls::setAnswer("Is3DAvatarEffectOpened", 1);
  page->reloadData();
  // Cleared again because the earlier true answer left a value in it. The 0 checked afterwards
  // shows that a false answer leaves it untouched.
  kind = 0;
  EXPECT_FALSE(page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, 0u);
  egret_controls::setAnswer("Is3DAvatarApplied", 0);
  ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);

  // The avatar is off and the component is still missing, so only the lack of a chosen filter can
  // make the answer false here.
  TypeParam::setApplied({});
  page->reloadData();
  EXPECT_FALSE(page->needDownloadPinhole(kind));
}

// An app's filter can be removed from its tile: the confirmation names the
// app, Cancel keeps everything, Delete clears the filter in use first, and
// "do not ask" on a Delete lets the next removal go ahead at once.
TYPED_TEST(FilterSectionTest, AnAppsFilterIsRemovedFromItsTile) {
  TypeParam::setFilters({{1, 5, "Warm"}, {3, 1000001, "Sketchy"}, {3, 1000002, "Inky"}});
  TypeParam::setApplied({{3, 1000001}});
  this->section->reloadData();
  // The tile shows its confirmation in the window that holds it, so each tile's view is placed in
  // this host, whose alertView() is then checked.
  auto host = VLPlainWindow::initWithContentRect({{0, 0}, {400, 400}}, true, true, true, true);
  host->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {400, 400}}));
  auto tileAt = [&](std::int64_t item) {
    auto tile = this->section->tileAt(NSIndexPath::indexPathForItem(item, 0));
    host->contentView()->addSubview(tile->view());
    return tile;
  };
  auto plain = tileAt(1);
  // Hovering is not enough by itself: Warm belongs to no app, so its button stays hidden.
  plain->setVLHovered(true);
  EXPECT_TRUE(plain->closeButton()->isHidden());
  auto app = tileAt(2);
  EXPECT_TRUE(app->closeButton()->isHidden());
  app->setVLHovered(true);
  EXPECT_FALSE(app->closeButton()->isHidden());

  app->closeButton()->performClick();
  auto alert = app->alertRemoveItem();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(host->alertView(), alert->view());
  EXPECT_EQ(alert->messageText(), "LN_Apps_Delete_Video_Filter_Set_By_Sketchy_AppName_513821");
  // The box is ticked before Cancel to prove that Cancel discards the answer; asksBeforeRemoving()
  // stays true below.
  alert->checkBox()->setState(NSControlStateValueOn);
  ASSERT_TRUE(alert->pressButtonForTesting("Cancel"));
  EXPECT_EQ(host->alertView(), nullptr);
  EXPECT_EQ(TypeParam::applied(), (IDs{{3, 1000001}}));
  EXPECT_TRUE(TypeParam::asksBeforeRemoving());

  app->closeButton()->performClick();
  // The alert object is reused, and the tick made before Cancel is still there at the second
  // showing, so Delete now stores it.
  EXPECT_EQ(alert->checkBox()->state(), NSControlStateValueOn);
  ASSERT_TRUE(alert->pressButtonForTesting("Delete"));
  EXPECT_EQ(host->alertView(), nullptr);
  EXPECT_TRUE(TypeParam::applied().empty());
  auto calls = TypeParam::record();
  // Looks for the first clearing call and the exact removal call in the ordered record.
  auto cleared = std::find_if(calls.begin(), calls.end(),
                              [](const std::string& c) { return c.rfind(TypeParam::kCleared, 0) == 0; });
  auto removed = std::find(calls.begin(), calls.end(), TypeParam::kRemoved);
  // Checked before the order, since a missing removal would equal end() and let any earlier
  // clearing call pass. A missing clearing call would itself be end() and fail the comparison
  // below.
  ASSERT_NE(removed, calls.end());
  EXPECT_LT(cleared, removed);
  EXPECT_FALSE(TypeParam::asksBeforeRemoving());
  this->section->reloadData();
  EXPECT_EQ(this->names(),
            (std::vector<std::string>{"LN_None_75803*", "Warm", "LN_Apps_Filter_Generated_By_Inky_AppName_495525"}));

  // No confirmation now, and a filter not in use leaves the choice alone.
  TypeParam::setApplied({{1, 5}});
  // Sketchy is gone, so Inky has moved from row 3 to row 2.
  auto inky = tileAt(2);
  inky->closeButton()->performClick();
  EXPECT_EQ(inky->alertRemoveItem(), nullptr);
  EXPECT_EQ(TypeParam::applied(), (IDs{{1, 5}}));
  this->section->reloadData();
  // None and Warm remain.
  EXPECT_EQ(this->names().size(), 2u);
}

// The remove button sits over the tile's top-right corner; Delete is the
// destructive button. While immersive view forbids effects, Delete closes
// the alert and stores the check box, but the filter stays.
TYPED_TEST(FilterSectionTest, ImmersiveViewKeepsTheFilterButDeleteStillAnswers) {
  // An ordinary if is enough because the body compiles for both copies; GTEST_SKIP returns from
  // the test for Main.
  if (std::is_same_v<TypeParam, Main>) GTEST_SKIP() << "the meeting window says whether immersive view is on";
  app_controls::installMeetingWindowHooks();
  app_controls::meetingWindowFacts().immersiveDisableVB = true;
  TypeParam::setFilters({{3, 1000001, "Sketchy"}});
  // The filter is in use, so a wrongly cleared setting would show up as well as a wrong removal.
  TypeParam::setApplied({{3, 1000001}});
  this->section->reloadData();
  auto host = VLPlainWindow::initWithContentRect({{0, 0}, {400, 400}}, true, true, true, true);
  host->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {400, 400}}));
  auto app = this->section->tileAt(NSIndexPath::indexPathForItem(1, 0));
  host->contentView()->addSubview(app->view());
  app->view()->setFrame({{0, 0}, {100, 60}});
  vl_layoutConstraints(app->view());
  // In a tile 100 wide, a button of 20 touching the right edge starts at 100 - 20 = 80, and y = 0
  // is the top.
  EXPECT_EQ(app->closeButton()->frame(), (NSRect{{80, 0}, {20, 20}}));
  EXPECT_EQ(app->closeButton()->imageScaling(), 3);
  EXPECT_EQ(app->closeButton()->accessibilityLabel(), "Delete");

  app->setVLHovered(true);
  app->closeButton()->performClick();
  auto alert = app->alertRemoveItem();
  ASSERT_NE(alert, nullptr);
  // Delete is the first button in the list. The cast is needed to reach colorStyle().
  auto remove = std::dynamic_pointer_cast<VLButton>(alert->buttons().front());
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->colorStyle(), 3);
  alert->checkBox()->setState(NSControlStateValueOn);
  ASSERT_TRUE(alert->pressButtonForTesting("Delete"));
  EXPECT_EQ(host->alertView(), nullptr);
  EXPECT_FALSE(TypeParam::asksBeforeRemoving());
  EXPECT_EQ(TypeParam::applied(), (IDs{{3, 1000001}}));
  auto calls = TypeParam::record();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), TypeParam::kRemoved), calls.end());
}

// A released section hears nothing.
TYPED_TEST(FilterSectionTest, AReleasedSectionStopsObserving) {
  // The count is compared with its earlier value, not with zero, because other observers may be
  // registered for the same name.
  auto before = NSNotificationCenter::defaultCenter().observerCount("kVLFaceMakeupDataDownloaded");
  this->section.reset();
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount("kVLFaceMakeupDataDownloaded"), before - 1);
}

// The main process's filter tile over the settings service of scene 1.
class MainFilterTileTest : public FilterSectionTest<Main> {
 protected:
  // Gives the rows None, Warm, Sketchy, Inky, with Warm in use, so removing either app filter
  // should leave the applied list alone.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FilterSectionTest<Main>::SetUp());
    Main::setFilters({{1, 5, "Warm"}, {3, 1000001, "Sketchy"}, {3, 1000002, "Inky"}});
    Main::setApplied({{1, 5}});
    section->reloadData();
    host->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {400, 400}}));
  }
  // Puts the tile into the host so that it can show an alert, then lays it out at 100 by 60 so
  // that button frames can be checked.
  std::shared_ptr<VLSTVirtualEffectsCollectionViewVideoFilterItem> tileAt(std::int64_t item) {
    auto tile = section->tileAt(NSIndexPath::indexPathForItem(item, 0));
    host->contentView()->addSubview(tile->view());
    tile->view()->setFrame({{0, 0}, {100, 60}});
    vl_layoutConstraints(tile->view());
    return tile;
  }
  // Compares whole strings, arguments included, so it counts removals of one particular filter.
  static int count(const std::string& call) {
    auto calls = Main::record();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Created with the fixture object, before SetUp runs, which is why SetUp can already give it a
  // content view.
  std::shared_ptr<VLPlainWindow> host =
      VLPlainWindow::initWithContentRect({{0, 0}, {400, 400}}, true, true, true, true);
};

// The main copy: its container, and the remove button last, 20 by 20 at
// the top-right, shown only over an app's filter while hovered.
TEST_F(MainFilterTileTest, OnlyAnAppsFilterOffersRemovalWhileHovered) {
  auto plain = tileAt(1);
  auto app = tileAt(2);
  EXPECT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewContainerView>(app->imageContainerView()));
  // Later subviews are drawn above earlier ones, so being last keeps the button from being
  // covered.
  EXPECT_EQ(app->view()->subviews().back(), app->closeButton());
  EXPECT_EQ(app->closeButton()->frame(), (NSRect{{80, 0}, {20, 20}}));
  // Goes through true and then false, so the button is checked both appearing and hiding again.
  for (bool hovered : {true, false}) {
    plain->setVLHovered(hovered);
    app->setVLHovered(hovered);
    EXPECT_TRUE(plain->closeButton()->isHidden());
    EXPECT_EQ(app->closeButton()->isHidden(), !hovered);
  }
}

// Delete stores the box's answer, ticked or not, for the next click;
// each showing names the app of the filter it is for.
TEST_F(MainFilterTileTest, DeleteStoresTheBoxAndTheMessageNamesTheApp) {
  auto app = tileAt(2);
  app->closeButton()->performClick();
  auto alert = app->alertRemoveItem();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->messageText(), "LN_Apps_Delete_Video_Filter_Set_By_Sketchy_AppName_513821");
  ASSERT_TRUE(alert->pressButtonForTesting("Delete"));
  EXPECT_TRUE(Main::asksBeforeRemoving()) << "an unticked box keeps asking";
  EXPECT_EQ(count("RemoveVideoFilter 3 1000001"), 1);

  // The same tile now shows another app's filter.
  section->reloadData();
  // The reload above dropped the removed filter, so row 2 now holds Inky's model.
  auto inky = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionItemVideoFilterModel>(section->dataSource()[2]);
  ASSERT_NE(inky, nullptr);
  // The tile is reused with a new model while its alert lives on. Message and represented object
  // must therefore be refreshed at each showing, or Delete would act on the previous filter.
  app->setModel(inky);
  app->closeButton()->performClick();
  EXPECT_EQ(alert->messageText(), "LN_Apps_Delete_Video_Filter_Set_By_Inky_AppName_513821");
  EXPECT_EQ(alert->representedObject(), inky);
  alert->checkBox()->setState(NSControlStateValueOn);
  ASSERT_TRUE(alert->pressButtonForTesting("Delete"));
  EXPECT_FALSE(Main::asksBeforeRemoving());
  EXPECT_EQ(count("RemoveVideoFilter 3 1000002"), 1);
  EXPECT_EQ(Main::applied(), (IDs{{1, 5}})) << "a filter not in use leaves the one in use";
}

// Without the service's context the button does nothing; while a
// meeting's immersive view forbids effects, or without the filter
// configuration, Delete closes and stores the box but removes nothing.
TEST_F(MainFilterTileTest, NoContextImmersiveOrNoConfigurationRemovesNothing) {
  auto app = tileAt(2);
  // Taken away before the first click, so no alert has been created yet and a null one proves that
  // the click did nothing.
  ps_controls::setInterfaceAvailable("IPSContext", false);
  app->closeButton()->performClick();
  EXPECT_EQ(app->alertRemoveItem(), nullptr);
  EXPECT_EQ(count("RemoveVideoFilter 3 1000001"), 0);
  ps_controls::setInterfaceAvailable("IPSContext", true);

  // block(true) puts the obstacle in place and block(false) lifts it, so the loop can treat both
  // cases alike.
  struct Case {
    const char* name;
    std::function<void(bool)> block;
  };
  const Case cases[] = {
      {"immersive",
       [&](bool on) {
         // The value travels over the process event bus, and the loop has to run before the click
         // or the tile would not yet know of it.
         VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/immersive-disable",
                                                       {{"value", on}});
         env.runUntilIdle();
       }},
      {"no filter configuration", [](bool on) { ps_controls::setInterfaceAvailable("IPSVideoFilterConfig", !on); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round stored "do not ask" through its ticked Delete. Without this reset the
    // second case would skip the confirmation.
    ps_controls::setAnswer("IsAskBeforeRemovingAppFilter", 1);
    c.block(true);
    app->closeButton()->performClick();
    auto alert = app->alertRemoveItem();
    ASSERT_NE(alert, nullptr);
    alert->checkBox()->setState(NSControlStateValueOn);
    ASSERT_TRUE(alert->pressButtonForTesting("Delete"));
    EXPECT_EQ(host->alertView(), nullptr);
    EXPECT_FALSE(Main::asksBeforeRemoving());
    // The record covers the whole test, so a zero here also rules out a removal in an earlier
    // round.
    EXPECT_EQ(count("RemoveVideoFilter 3 1000001"), 0);
    // Lifted so that the next case meets its own obstacle alone.
    c.block(false);
  }
}
}  // namespace
