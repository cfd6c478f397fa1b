/*
 * Drives the backgrounds section of the effects page, and in the last test the whole page, against
 * doubles of both hosts. A trait struct names the classes of each copy, and the typed fixture
 * builds that copy's section in a key window with a delegate that counts its requests. A test
 * seeds records, host answers and missing components, reloads the section, clicks tiles by name
 * and reads the stored setting back through the manager. Component prompts and image downloads end
 * when the test finishes them by hand, and chosen images need a drain before their result can be
 * seen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"
#include "BackgroundSeeds.h"
#include "Dispatch/Dispatch.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "Plover/VeltSDKMemoryStore.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "support/DownloadDoubles.h"
#include "support/FifoFile.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/BackgroundsPageTestApi.h"

namespace {

using Record = velt_data::ConfVideoBackgroundItem_s;

// The traits let one test body compile against either family of classes. kMain picks the backend
// that the seeding helpers write to, so it has to agree with the types beside it.
struct MeetingCopy {
  using Section = VLVECollectionVBViewModel;
  using Page = VLVirtualEffectsViewController;
  using Manager = IVLVirtualEffectsMgr;
  using WebSetting = VLVECollectionVBWebSettingViewModel;
  static constexpr bool kMain = false;
};
struct MainCopy {
  using Section = VLSTVirtualEffectsCollectionVBViewModel;
  using Page = VLSTVirtualEffectsViewController;
  using Manager = IVLSTVirtualEffectsMgr;
  using WebSetting = VLSTVirtualEffectsCollectionVBWebSettingViewModel;
  static constexpr bool kMain = true;
};

// Stands in for the real page: it counts the section's two requests instead of acting on them, so
// a test can tell a rebuild asked of the page from a reload the section does itself.
class Page : public VLVirtualEffectsVBViewModelActionDelegate {
 public:
  void vbViewModelRequestCreateBackground() override { ++creates; }
  void vbViewModelDataDidChange() override { ++rebuilds; }
  int creates = 0, rebuilds = 0;
};

// One section in a visible key window, over both backends seeded alike.
template <class Copy>
class BackgroundSectionTest : public EffectsTest {
 protected:
  // The host answers and download doubles are in place before the section is made, so it never
  // meets an unprepared host. The window has to be key, because the alert for a deleted background
  // is shown only then. Scene 1 attaches prompts and alerts to this window; tests switch to 3 for
  // a host page.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    egret_controls::setMeetingPresent(true);
    answer("IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled", 1);
    answer("CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground", 1);
    dir = env.tempDirectory();
    downloads = download_doubles::install();
    window = std::make_shared<NSWindow>(NSRect{{0, 0}, {600, 500}}, 0);
    scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {600, 500}});
    view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {600, 500}});
    view->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
    scroll->addSubview(view);
    window->setContentView(scroll);
    window->makeKeyAndOrderFront();
    section = std::static_pointer_cast<typename Copy::Section>(Copy::Section::make(view));
    section->setScene(1);
    page = std::make_shared<Page>();
    section->setActionDelegate(page);
  }
  // The two hosts may name the same question differently, as with CanSupportSmartVirtualBackground
  // and IsSupportSmartVirtualBackground. Both are set each time, so a test need not know which
  // copy it is running for.
  void answer(const std::string& meeting, const std::string& main, std::int64_t value) {
    egret_controls::setAnswer(meeting, value);
    ps_controls::setAnswer(main, value);
  }
  // The content is not a picture. That is enough where a record only has to point at an existing
  // file; tests that go through the import use image() instead.
  std::string file(const std::string& name) {
    auto path = (dir / name).string();
    std::ofstream(path) << "x";
    return path;
  }
  std::string image(const std::string& name, std::uint32_t w = 64, std::uint32_t h = 36) {
    auto path = (dir / name).string();
    EXPECT_TRUE(ImageIOWritePNG(ImageIOBitmap{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 120)}, path));
    return path;
  }
  Record rec(std::string name, std::string path, std::string guid, std::uint32_t type, std::string category = "",
             std::string categoryName = "", std::uint32_t flags = 0) {
    Record r;
    r.name = name;
    r.path = path;
    r.guid = guid;
    r.type = type;
    r.category = category;
    r.categoryName = categoryName;
    r.flags = flags;
    return r;
  }
  // The ready set lists the paths that count as downloaded. A record left out of it can still have
  // a file on disk, as Admin does in the click test, and yet be treated as lacking its full image.
  void setRecords(const std::vector<Record>& records, std::set<std::string> ready = {}) {
    background_seeds::setRecords(Copy::kMain, records, ready);
  }

  // Writes the setting straight to the backend without passing through the section, to arrange a
  // starting state. Smart keying is on unless the caller says otherwise.
  void store(std::int32_t type, const std::string& path, bool smart = true) {
    background_seeds::store(Copy::kMain, type, path, smart);
  }

  // Looks the manager up by the copy's own protocol and casts it to the core class, which gives
  // both copies the same interface here. The reference relies on the router keeping the singleton
  // alive.
  VLVirtualEffectsMgrCore& mgr() {
    return *dynamic_cast<VLVirtualEffectsMgrCore*>(
        VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>().get());
  }
  // Returns a copy, so a saved value does not follow later changes; tests call it again after each
  // step.
  VLVEBackgroundSetting stored() { return *mgr().backend().backgroundSetting(); }
  std::vector<std::string> names(const std::vector<typename Copy::Section::ModelPtr>& models) {
    std::vector<std::string> out;
    for (const auto& m : models) out.push_back(m->name());
    return out;
  }
  // Tiles are found by name because their positions shift with the features a test turns on. A
  // missing name is recorded as a non-fatal failure, so the test runs on with -1.
  std::int64_t indexOf(const std::string& name) {
    const auto& list = section->dataSource();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->name() == name) return static_cast<std::int64_t>(i);
    ADD_FAILURE() << "no tile " << name;
    return -1;
  }
  // A click as the collection view makes it: ask, then apply a YES.
  bool click(const std::string& name) {
    NSIndexPath at{0, indexOf(name)};
    bool yes = section->shouldChangeVLSelect(true, at);
    // A NO does not mean that nothing happened: Create, Add and an image still to be downloaded do
    // their work while being asked and then refuse the selection.
    if (yes) section->changeVLSelected(true, at);
    return yes;
  }
  // Asks the section for its footer view as the collection view would. The result is null when the
  // section does not draw the footer, which the category test relies on.
  std::shared_ptr<VLVirtualEffectsSwitchView> footer() {
    return std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
        section->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {0, 0}));
  }
  download_doubles::Panel& prompt() { return *downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground); }

  std::filesystem::path dir;
  download_doubles::Installed downloads;
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<NSScrollView> scroll;
  std::shared_ptr<VLContentCollectionView> view;
  std::shared_ptr<typename Copy::Section> section;
  std::shared_ptr<Page> page;
};

using Copies = ::testing::Types<MeetingCopy, MainCopy>;
// Typed tests are class templates, so fixture members are reached through this-> in their bodies.
// Each test is compiled and run once per copy.
TYPED_TEST_SUITE(BackgroundSectionTest, Copies, CopyNames<MainCopy>);

// Category names are trimmed before they are grouped: "  \n" becomes empty, so Spaces stays in the
// main section, and " A " joins the two records of A to make three. A1 brings an empty display
// name, so A takes N1 from A2, and the later N2 is ignored.
TYPED_TEST(BackgroundSectionTest, CategoriesGetTheirOwnSectionsAndTheLastHasTheFooter) {
  auto a = this->file("a.jpg"), b = this->file("b.jpg"), c = this->file("c.jpg"), d = this->file("d.jpg"),
       e = this->file("e.jpg");
  this->setRecords({this->rec("Own", a, "g1", 1), this->rec("Spaces", b, "g2", 1, "  \n"),
                    this->rec("A1", c, "g3", 1, " A ", ""), this->rec("B1", d, "g4", 1, "B", "Bees"),
                    this->rec("A2", e, "g5", 1, "A", "N1"), this->rec("A3", e, "g6", 1, "A", "N2")});
  auto& s = *this->section;
  s.reloadData();
  EXPECT_EQ(this->names(s.dataSource()), (std::vector<std::string>{"LN_None_75803", "Own", "Spaces"}));
  ASSERT_EQ(s.categorySectionViewModels().size(), 2u);
  auto first = s.categorySectionViewModels()[0], second = s.categorySectionViewModels()[1];
  EXPECT_EQ(first->category(), "A");
  EXPECT_EQ(first->categoryName(), "N1");  // the first non-empty name
  EXPECT_EQ(first->numberOfItems(), 3);
  EXPECT_EQ(second->categoryName(), "Bees");
  EXPECT_FALSE(s.showsGreenScreenFooter());
  EXPECT_FALSE(first->showsGreenScreenFooter());
  EXPECT_TRUE(second->showsGreenScreenFooter());
  // The three sections are asked with their page-wide indexes 0, 1 and 2. A section without the
  // footer must answer an empty size, or the layout would leave a 40-point gap under it.
  EXPECT_EQ(s.referenceSizeForFooterInSection(0), NSSize{});
  EXPECT_EQ(first->referenceSizeForFooterInSection(1), NSSize{});
  EXPECT_EQ(second->referenceSizeForFooterInSection(2), (NSSize{600, 40}));
  EXPECT_EQ(first->referenceSizeForHeaderInSection(1), (NSSize{600, 30}));
  EXPECT_EQ(s.referenceSizeForHeaderInSection(0), (NSSize{600, 50}));
  EXPECT_EQ(this->footer(), nullptr);  // the last category draws it

  // Same categories: the view reloads; another category: the page rebuilds.
  auto reloads = this->view->reloadCountForTesting();
  s.refreshDataAndReloadUI();
  // The very same object is expected, not an equal one: an unchanged set of categories keeps its
  // section models, so the page has nothing to rebuild.
  EXPECT_EQ(s.categorySectionViewModels()[0], first);
  EXPECT_EQ(this->view->reloadCountForTesting(), reloads + 1);
  EXPECT_EQ(this->page->rebuilds, 0);
  this->setRecords({this->rec("Own", a, "g1", 1)});
  s.refreshDataAndReloadUI();
  EXPECT_EQ(this->page->rebuilds, 1);
  // With no categories left the main section is the last one again, so the footer comes back to
  // it.
  EXPECT_TRUE(s.showsGreenScreenFooter());
  EXPECT_NE(this->footer(), nullptr);

  // Tiles say where they are.
  auto tile =
      std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(s.itemForRepresentedObjectAtIndexPath({0, 1}));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->vlAccessibilityValue(), "LN_Backgrounds_770243, Own");
  // None is tile 0, so Own at index 1 is announced as the second of two. Index 9 below is past the
  // end and gives no tile.
  EXPECT_EQ(tile->vlAccessibilityPosition(), "2 of 2");
  EXPECT_EQ(
      std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(s.itemForRepresentedObjectAtIndexPath({0, 9})),
      nullptr);
}

TYPED_TEST(BackgroundSectionTest, ClicksFollowTheTileRules) {
  auto own = this->file("own.jpg"), admin = this->file("admin.jpg");
  this->answer("CanSupportBlurVirtualBackground", "IsSupportBlurVirtualBackground", 1);
  this->answer("IsAddVirtualBkgndVisible", "IsAddVirtualBkgndVisible", 1);
  this->answer("IsAddVirtualBkgndEnabled", "IsAddVirtualBkgndEnabled", 1);
  this->answer("IsGenerativeAIVBEnabled", "IsGenerativeAIVBEnabled", 1);
  this->answer("IsDynamicVideoVirtualBkgndEnabled", "IsDynamicVideoVirtualBkgndEnabled", 1);
  this->answer("CanSupportSmartVirtualBackgroundVideo", "IsSupportSmartVideoVirtualBackground", 1);
  // Only own.jpg counts as downloaded. Admin is left out of the ready set, and the path of Clip
  // points at a file that is not created, so the three records take three different routes below.
  this->setRecords({this->rec("Own", own, "g1", 1), this->rec("Admin", admin, "g2", 0, "", "", 1),
                    this->rec("Clip", (this->dir / "gone.mp4").string(), "g3", 2)},
                   {own});
  auto& s = *this->section;
  s.reloadData();
  // Applying a background marks it, reports it and stores it.
  EXPECT_TRUE(this->click("Own"));
  EXPECT_EQ(this->stored().path, own);
  EXPECT_TRUE(s.dataSource()[static_cast<std::size_t>(this->indexOf("Own"))]->isSelected());
  // A selected tile stays selected; a video without its file is refused.
  EXPECT_FALSE(s.shouldChangeVLSelect(false, {0, this->indexOf("Own")}));
  EXPECT_TRUE(s.shouldChangeVLSelect(false, {0, this->indexOf("LN_None_75803")}));
  EXPECT_FALSE(s.shouldChangeVLSelect(true, {0, this->indexOf("Clip")}));
  // Backgrounds forced on: None is disabled and refused.
  this->answer("IsVideoVirtualBkgndForced", "IsVideoVirtualBkgndForced", 1);
  EXPECT_FALSE(s.shouldChangeVLSelect(true, {0, this->indexOf("LN_None_75803")}));
  // Taken back at once, so that the forced state does not affect the clicks that follow.
  this->answer("IsVideoVirtualBkgndForced", "IsVideoVirtualBkgndForced", 0);

  // An administrator's image without its full file: the download starts, the page selects nothing.
  EXPECT_FALSE(this->click("Admin"));
  // The section marks the tile as chosen while the download runs, but the stored setting keeps the
  // old background until the file has arrived. The two are meant to differ here.
  EXPECT_TRUE(s.dataSource()[static_cast<std::size_t>(this->indexOf("Admin"))]->isSelected());
  EXPECT_EQ(this->stored().path, own);
  EXPECT_FALSE(this->click("Admin"));  // downloading: nothing more

  // Create needs the components package; then the page opens its page.
  this->downloads.ondemand->missing = {3};
  EXPECT_FALSE(this->click("Create"));
  EXPECT_EQ(this->page->creates, 0);
  this->downloads.ondemand->missing.clear();
  s.reloadData();
  EXPECT_FALSE(this->click("Create"));
  EXPECT_EQ(this->page->creates, 1);
  // Add offers the menu while videos can be added.
  EXPECT_FALSE(this->click("Add"));
  ASSERT_TRUE(s.addMenu()->isShown());
  // Two entries because videos are allowed here as well as images; with images alone Add skips the
  // menu and opens the panel directly.
  EXPECT_EQ(s.addMenu()->items().size(), 2u);
  EXPECT_EQ(s.addMenu()->anchorCorner(), 8);
}

// The click is accepted at once, but the blur is stored only when the prompt reports success. Type
// 0 is no background and type 3 is blur.
TYPED_TEST(BackgroundSectionTest, BlurWaitsForTheComponentPrompt) {
  this->answer("CanSupportBlurVirtualBackground", "IsSupportBlurVirtualBackground", 1);
  this->downloads.ondemand->missing = {4};
  auto& s = *this->section;
  s.reloadData();
  EXPECT_TRUE(this->click("LN_Blur_229622"));
  EXPECT_EQ(this->downloads.panels->asked,
            (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeVirtualBackground}));
  EXPECT_EQ(this->prompt().parent.lock(), this->window);
  EXPECT_EQ(this->stored().type, 0);
  this->prompt().finish({VLDownloadResultCancelled});
  EXPECT_EQ(this->stored().type, 0);  // the previous background stays
  EXPECT_TRUE(this->click("LN_Blur_229622"));
  this->prompt().finish({VLDownloadResultSucceeded});
  EXPECT_EQ(this->stored().type, 3);
  // Asked by the page while the component is missing.
  s.reloadData();
  // Finishing the prompt only reports a result: the double's missing list still holds the
  // component, so the check still asks for it.
  EXPECT_TRUE(s.needCheckPinhole());

  // In a host page the prompt stands alone.
  s.setScene(3);
  // Blur is already applied, so None is chosen first to make the next click on Blur a real change.
  EXPECT_TRUE(this->click("LN_None_75803"));
  this->click("LN_Blur_229622");
  EXPECT_EQ(this->prompt().parent.lock(), nullptr);
}

// The switch is the inverse of the stored flag: on means a real green screen and smart false, off
// means smart keying and smart true.
TYPED_TEST(BackgroundSectionTest, GreenScreenSwitchSetsTheKeying) {
  auto& s = *this->section;
  s.reloadData();
  auto shown = this->footer();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->titleButton()->title(), "LN_HaveGreenScreen_57873");
  EXPECT_EQ(shown->roundSwitch()->state(), NSControlStateValueOff);  // smart keying
  EXPECT_TRUE(shown->needHelpIcon());
  ASSERT_TRUE(shown->helpButton()->helpAttributedString());
  EXPECT_EQ(shown->helpButton()->helpAttributedString()->runs().back().text, "LN_SettingsLearnMore_167323");

  shown->roundSwitch()->toggleForTesting();  // on: a green screen
  EXPECT_FALSE(this->stored().smart);
  auto again = this->footer();
  EXPECT_EQ(again->roundSwitch()->state(), NSControlStateValueOn);
  // The footer is a new view after the change, so keyboard focus has to be carried over to the new
  // switch.
  EXPECT_EQ(this->window->firstResponder(), again->roundSwitch());

  // Off with an image applied and the component missing: the prompt first; a retried download wins.
  auto own = this->file("own.jpg");
  // An applied image and a missing component are both set up here, so switching to smart keying
  // has to wait for the download and leaves the stored flag alone until then.
  this->store(1, own, false);
  this->downloads.ondemand->missing = {4};
  again->roundSwitch()->toggleForTesting();
  EXPECT_FALSE(this->stored().smart);
  // The failure turns the switch back on, and the success after it saves smart keying. The old
  // footer view is not updated again, so it still shows on while the stored flag is already smart.
  this->prompt().finish({VLDownloadResultFailed, VLDownloadResultSucceeded});
  // Try Again after a failure: the switch went back on, then smart keying was saved.
  EXPECT_EQ(again->roundSwitch()->state(), NSControlStateValueOn);
  EXPECT_TRUE(this->stored().smart);
  // Cancelled: the switch goes back on.
  this->store(1, own, false);
  auto third = this->footer();
  third->roundSwitch()->toggleForTesting();
  this->prompt().finish({VLDownloadResultCancelled});
  EXPECT_EQ(third->roundSwitch()->state(), NSControlStateValueOn);
  EXPECT_FALSE(this->stored().smart);

  // Without smart-keying support: smart is saved and the image dropped.
  this->answer("CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground", 0);
  // No prompt has to be finished this time, although the component is still missing: without
  // smart-keying support the change is saved at once and the type falls back to 0.
  third->roundSwitch()->toggleForTesting();
  EXPECT_TRUE(this->stored().smart);
  EXPECT_EQ(this->stored().type, 0);

  // Blur disables the switch, with its reason.
  this->store(3, "");
  auto blurred = this->footer();
  EXPECT_FALSE(blurred->roundSwitch()->enable());
  EXPECT_EQ(blurred->roundSwitch()->toolTip(), "LN_TipGreenScreenDisable_229622");
}

// The files are imported on the worker pool and applied as one batch: each accepted image becomes
// a record, but only the last chosen one may become the background.
TYPED_TEST(BackgroundSectionTest, ThreeChosenImagesAreAddedAndOnlyTheLastApplied) {
  this->answer("IsAddVirtualBkgndVisible", "IsAddVirtualBkgndVisible", 1);
  this->answer("IsAddVirtualBkgndEnabled", "IsAddVirtualBkgndEnabled", 1);
  auto& s = *this->section;
  s.reloadData();
  auto one = this->image("one.png"), two = this->image("two.png"), three = this->image("three.png");
  // Images only while videos cannot be added: the open panel at once.
  this->click("Add");
  EXPECT_FALSE(s.addMenu()->isShown());
  ASSERT_TRUE(s.openPanel());
  // Leaving the page closes a panel still open.
  s.viewWillDisappear();
  // The panel object outlives its closing, so visibility is checked rather than a null pointer.
  EXPECT_FALSE(s.openPanel()->isVisible());
  this->click("Add");
  EXPECT_TRUE(s.openPanel()->allowsMultipleSelection);
  EXPECT_EQ(s.openPanel()->sheetParentForTesting(), this->window);
  ASSERT_TRUE(s.openPanel()->chooseFilesForTesting({one, two, three}));
  // The spinner covers the whole batch: it starts with the choice and stops only once the imports
  // have come back, which the drain brings about.
  EXPECT_TRUE(s.activityIndicator()->isAnimating());
  this->drain();
  EXPECT_FALSE(s.activityIndicator()->isAnimating());
  EXPECT_EQ(this->stored().path, three);
  auto records = *this->mgr().backend().backgroundRecords();
  EXPECT_EQ(records.size(), 3u);
  // The open panel reports what the user did, a cancel too.
  s.addNewVB(true);
  ASSERT_TRUE(s.openPanel()->pressCancelForTesting());
  std::vector<std::pair<std::int64_t, std::string>> panelEvents;
  // The default of 0 skips events that carry no location instead of throwing. Three panels were
  // opened but two events are expected: the panel closed by leaving the page was not a user's
  // choice.
  for (const auto& e : app_controls::tracker()->events())
    if (e.value("location", 0) == 50)
      panelEvents.emplace_back(e["name"].get<std::int64_t>(), e["context"].get<std::string>());
  EXPECT_EQ(panelEvents, (std::vector<std::pair<std::int64_t, std::string>>{{39, "image"}, {20, "image"}}));

  // A third that the host refuses: nothing is applied.
  this->store(0, "");
  // The refusal is keyed by the image's name, so a and b are still added: 3 + 2 = 5 records. The
  // last one failed, and b is not applied in its place.
  this->answer("AddVirtualBkgnd c", "AddVBItem c", 0);
  auto a = this->image("a.png"), b = this->image("b.png"), c = this->image("c.png");
  s.addNewVB(true);
  ASSERT_TRUE(s.openPanel()->chooseFilesForTesting({a, b, c}));
  this->drain();
  EXPECT_EQ(this->stored().type, 0);
  EXPECT_EQ(this->mgr().backend().backgroundRecords()->size(), 5u);
}

// A FIFO named like a picture is skipped on the worker at once: the others
// are added and the spinner stops, as for a file that is no picture.
TYPED_TEST(BackgroundSectionTest, AChosenFIFOIsSkippedWithoutWaiting) {
  this->answer("IsAddVirtualBkgndVisible", "IsAddVirtualBkgndVisible", 1);
  this->answer("IsAddVirtualBkgndEnabled", "IsAddVirtualBkgndEnabled", 1);
  auto& s = *this->section;
  s.reloadData();
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a worker that opened it that way would hang and the drain would not return.
  velt_testing::FifoFile fifo(this->dir / "photo.png");
  ASSERT_TRUE(fifo.made());
  auto one = this->image("one.png");
  this->click("Add");
  ASSERT_TRUE(s.openPanel()->chooseFilesForTesting({one, fifo.string()}));
  this->drain();
  EXPECT_FALSE(s.activityIndicator()->isAnimating());
  // The FIFO was chosen last, yet one.png is applied: a file skipped on the worker drops out of
  // the batch, unlike the image refused by the host in the test above.
  EXPECT_EQ(this->stored().path, one);
  EXPECT_EQ(this->mgr().backend().backgroundRecords()->size(), 1u);
  EXPECT_FALSE(fifo.waitedOn());
}

TYPED_TEST(BackgroundSectionTest, VideosAreCheckedAndReported) {
  this->answer("IsDynamicVideoVirtualBkgndEnabled", "IsDynamicVideoVirtualBkgndEnabled", 1);
  auto& s = *this->section;
  s.reloadData();
  // Videos need the media-processing component: its prompt, then the video panel.
  this->downloads.ondemand->missing = {4};
  s.addNewVB(false);
  EXPECT_FALSE(s.openPanel());
  // Cleared by hand ahead of the finish, so that the component already counts as installed when
  // the success is handled and the panel can open.
  this->downloads.ondemand->missing.clear();  // the download installed it
  this->prompt().finish({VLDownloadResultSucceeded});
  ASSERT_TRUE(s.openPanel());
  EXPECT_TRUE(s.openPanel()->isRunning());
  EXPECT_EQ(s.openPanel()->allowedFileTypes, (std::vector<std::string>{"mov", "mp4"}));
  EXPECT_FALSE(s.openPanel()->allowsMultipleSelection);
  s.openPanel()->pressCancelForTesting();

  auto clip = this->file("clip.mov");
  s.addCustomVideo(clip);
  EXPECT_FALSE(s.alertPanelAlready()->isVisible());
  // The host refuses the same file again: the user is told it is there.
  this->answer("AddVirtualBkgnd clip", "AddVBItem " + clip, 0);
  s.addCustomVideo(clip);
  EXPECT_TRUE(s.alertPanelAlready()->isVisible());
  EXPECT_TRUE(s.alertPanelAlready()->isSheet());
  s.alertPanelAlready()->pressButtonForTesting("OK");
  EXPECT_FALSE(s.alertPanelAlready()->isVisible());
  EXPECT_EQ(s.alertPanelAlready()->contentView()->layer().maskedCorners, 3u);
  // On a host page the alert stands alone, centred.
  s.setScene(3);
  s.addCustomVideo(clip);
  EXPECT_TRUE(s.alertPanelAlready()->isVisible());
  EXPECT_FALSE(s.alertPanelAlready()->isSheet());
  s.alertPanelAlready()->pressEscapeForTesting();
  EXPECT_FALSE(s.alertPanelAlready()->isVisible());
  s.setScene(1);

  // Its thumbnail is ready: it is applied.
  velt_testing::BackgroundsPageTestApi::videoNote(velt_testing::BackgroundsVideoNote::ThumbReady, clip, 0);
  EXPECT_EQ(this->stored().path, clip);

  struct Case {
    std::int64_t code;
    std::string text;
  };
  for (const auto& c : {Case{2, "LN_VBMaximumAllowed_126962"}, Case{5, "LN_VBUnsupportedFormat_126962"}}) {
    velt_testing::BackgroundsPageTestApi::videoNote(velt_testing::BackgroundsVideoNote::PlayError, clip, c.code);
    ASSERT_TRUE(s.alertPanel()->isVisible()) << c.code;
    EXPECT_EQ(s.alertPanel()->attributedInfomationText()->string(), c.text) << c.code;
    // Closed in each round, so that the visible check for the next code cannot pass on the alert
    // left from the one before.
    s.alertPanel()->pressButtonForTesting("Cancel");
  }
  // Posted without user info: the section logs it and carries on.
  NSNotificationCenter::defaultCenter().postNotificationName("Noti_VideoVirtualBkImageDidDownloaded");
  EXPECT_TRUE(this->env.logContains("theUserInfo is nil"));
}

// A finished download reaches the section as a notification from the manager. Result 1 applies the
// tile that was waiting, and 2 says that the background was deleted.
TYPED_TEST(BackgroundSectionTest, FinishedDownloadsReloadAndReportDeletions) {
  auto& s = *this->section;
  auto admin = this->file("admin.jpg");
  this->setRecords({this->rec("Admin", admin, "g2", 0, "", "", 1)});
  s.reloadData();
  this->click("Admin");  // starts the download, selected in the section
  // The manager announces the end as the host reports it.
  auto post = [&](std::int64_t result) { this->mgr().onVirtualBkgndDownloadResult(admin, result); };
  // The host double is brought up to date before the manager announces the end, so that the image
  // already counts as downloaded when the section tries to apply it.
  if (TypeParam::kMain)
    ps_controls::finishVirtualBackgroundDownload(admin, 1);
  else
    egret_controls::finishVirtualBackgroundDownload(admin, 1);
  post(1);
  EXPECT_EQ(this->stored().path, admin);

  post(2);  // deleted by the administrator
  EXPECT_TRUE(s.deletedAlertPanel()->isVisible());
  // Dismissed first, so that the two checks below can show that no new alert appears: one for a
  // note from a foreign sender, one for a window that is no longer key.
  s.deletedAlertPanel()->pressButtonForTesting("OK");
  // The same note from another sender is not the manager's.
  NSNotificationCenter::defaultCenter().postNotificationName(VLVirtualBackgroundDownloadDidFinishNotification, this,
                                                             {{VLVirtualBackgroundDownloadResultKey, 2}});
  EXPECT_FALSE(s.deletedAlertPanel()->isVisible());
  this->window->setKeyForTesting(false);
  post(2);
  EXPECT_FALSE(s.deletedAlertPanel()->isVisible());
}

// The tile and the section take turns: with backgrounds on only the section is enabled, with them
// off only the tile. When the setting is locked the tile goes away as well, since the user could
// not change it on the web.
TYPED_TEST(BackgroundSectionTest, WebSettingTileStandsInWhileBackgroundsAreOff) {
  auto web = std::make_shared<typename TypeParam::WebSetting>(this->view);
  EXPECT_FALSE(web->enable());  // backgrounds on
  this->answer("IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled", 0);
  EXPECT_TRUE(web->enable());
  EXPECT_FALSE(this->section->enable());
  EXPECT_EQ(web->sizeForItemAtIndexPath({0, 0}), (NSSize{600, 150}));
  EXPECT_EQ(web->referenceSizeForHeaderInSection(0), (NSSize{600, 50}));
  auto tile = std::dynamic_pointer_cast<VLVECollectionNavigateToWebSettingItem>(
      web->itemForRepresentedObjectAtIndexPath({0, 0}));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->text(), "LN_VBDisabled_259492");
  // The tile is a way to the web settings, not a background, so it refuses selection.
  EXPECT_FALSE(web->shouldChangeVLSelect(true, {0, 0}));
  this->answer("IsVideoVirtualBkgndLocked", "IsVideoVirtualBkgndLocked", 1);
  EXPECT_FALSE(web->enable());

  // The SDK host may hide backgrounds that are on.
  this->answer("IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled", 1);
  EXPECT_TRUE(this->section->enable());
  // The cast to the concrete store is needed to reach setValue. The flag hides the section even
  // though the host still reports backgrounds as enabled.
  std::static_pointer_cast<VeltSDKMemoryStore>(VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>())
      ->setValue(21, true);
  EXPECT_FALSE(this->section->enable());
}

// Two categories give two category sections directly after the main one, so the page reads: video
// settings 0, appearance 1, backgrounds 2, category A 3, category B 4, then the studio effects.
// The checks by index below depend on this order.
TYPED_TEST(BackgroundSectionTest, ThePageOrdersItsSections) {
  auto a = this->file("a.jpg");
  this->setRecords({this->rec("A1", a, "g1", 1, "A", "Alpha"), this->rec("B1", a, "g2", 1, "B", "Beta")});
  this->answer("CanSupportFaceMakeup", "IsSupportFaceMakeup", 1);
  this->answer("IsStudioEffectsEnabled", "IsStudioEffectEnabled", 1);
  auto page = this->mgr().newViewControllerWithScene(1);
  ASSERT_NE(page, nullptr);
  // Called for its effect: asking for the view loads it, and the sections are reloaded after that.
  page->view();
  page->reloadData();
  std::vector<std::string> order;
  // The cast to a reference throws if a section is not an NSObject, so a wrong type cannot slip by
  // as a null pointer.
  for (const auto& section : page->sections()) order.push_back(dynamic_cast<NSObject&>(*section).className());
  const std::string p = TypeParam::kMain ? "VLSTVirtualEffectsCollection" : "VLVECollection";
  const std::string c = TypeParam::kMain ? "VLSTStudioEffectsCopy" : "VLVEStudioEffectsCopy";
  EXPECT_EQ(order, (std::vector<std::string>{
                       p + "VideoSettingViewModel", p + "AppearanceViewModel", p + "VBViewModel",
                       p + "VBCategorySectionViewModel", p + "VBCategorySectionViewModel",
                       p + "StudioEffectsHeadViewModel", "VLStudioEffectStyleSection<" + c + ", (VLStudioEffect)2>",
                       "VLStudioEffectStyleSection<" + c + ", (VLStudioEffect)1>",
                       "VLStudioEffectLipSection<" + c + ">", p + "StudioEffectsFooterViewModel"}));
  // Category sections answer by the page-wide index; the last draws the footer.
  EXPECT_EQ(page->referenceSizeForFooterInSection(3).height, 0);
  EXPECT_EQ(page->referenceSizeForFooterInSection(4).height, 40);
  EXPECT_EQ(page->numberOfItemsInSection(4), 1);

  // Backgrounds off in the web settings: the web-setting tile instead.
  this->answer("IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled", 0);
  page->reloadData();
  // Guards the index below. With backgrounds off the category sections go too, which is why the
  // avatar section is expected at 3, right behind the web-setting tile at 2.
  ASSERT_GE(page->sections().size(), 3u);
  EXPECT_EQ(dynamic_cast<NSObject&>(*page->sections()[2]).className(), p + "VBWebSettingViewModel");

  // The avatars come after the backgrounds: the user's own when signed in,
  // else the sign-in tile.
  this->answer("CanSupport3DAvatarEffect", "IsSupport3DAvatarEffect", 1);
  this->answer("Is3DAvatarEnabled", "Is3DAvatarEnabled", 1);
  this->answer("IsCustom3DAvatarEnabled", "IsCustom3DAvatarEnabled", 1);
  page->reloadData();
  ASSERT_GE(page->sections().size(), 4u);
  EXPECT_EQ(dynamic_cast<NSObject&>(*page->sections()[3]).className(), p + "UnloginAvatarViewModel");
  EXPECT_FALSE(page->isHumanAvatarWindowShowing());
  // The two processes learn about the sign-in from different places, so both are set, as answer()
  // does for the hosts.
  egret_controls::setPTLogin(true);
  app_controls::ptAppFacts().loggedIn = true;
  page->reloadData();
  EXPECT_EQ(dynamic_cast<NSObject&>(*page->sections()[3]).className(), p + "HumanAvatarViewModel");
  // Still at 4: the user's own avatars took the place of the sign-in tile and did not add a
  // section beside it.
  EXPECT_EQ(dynamic_cast<NSObject&>(*page->sections()[4]).className(), p + "StudioEffectsHeadViewModel");
}

}  // namespace
