/*
 * Runs the personal wallpaper gallery of the meeting settings page against a simulated service and
 * checks both ends. The fixture seeds a catalogue of three wallpapers and a starting setting, then
 * shows the meeting page. Tests act as the user through the gallery's test API, or as the service
 * by firing its sinks, and compare the service's setting, the gallery's state and the panel's data
 * model. Reports cross from the service's thread to the main queue, so both have to run before a
 * result is checked. Canned answers and interface switches bring about the refusals and failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Curlew/CMeetingSettingDataModel.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingPersonalWallpaperConfigSink.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"
#include "testing/Meeting/WallpaperGalleryTestApi.h"

namespace {

namespace fs = std::filesystem;
using Download = VLTapestrySettingViewController::DownloadState;

// One object answers for both effects protocols and does nothing when told to close the effects
// window.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override {}
};

// The service's catalogue: "ready" has its image in place, "missing" and
// "blank" are downloaded from the catalogue's sources.
class MeetingWallpaperTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
    auto& router = VLRouterCenter::shared();
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects_);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects_);
    home_ = env.tempDirectory() / "wallpapers";
    fs::create_directories(home_ / "sources");
    // Each stream is a temporary that closes at the end of its statement, so the copy below reads
    // a complete file.
    for (const char* id : {"ready", "missing", "blank"}) std::ofstream(home_ / "sources" / id) << "image of " << id;
    // "ready" alone gets an image at its listed path; this is what later lets a pick of it go
    // without a download.
    fs::copy_file(home_ / "sources/ready", home_ / "ready.png");
    // Each record is paired with the source its download is taken from. The last argument is the
    // starting setting: no wallpaper chosen, transparency 30, layout mode 2. Several tests rely on
    // these numbers.
    ps_controls::setPersonalWallpapers(
        {{{Bsk::CStringT<char>("ready"), Bsk::CStringT<char>("Ready"), Bsk::CStringT<char>(path("ready.png")),
           Bsk::CStringT<char>(path("ready-thumb.png"))},
          home_ / "sources/ready"},
         {{Bsk::CStringT<char>("missing"), Bsk::CStringT<char>("Missing"), Bsk::CStringT<char>(path("missing.png")),
           Bsk::CStringT<char>(path("missing-thumb.png"))},
          home_ / "sources/missing"},
         {{Bsk::CStringT<char>("blank"), Bsk::CStringT<char>(""), Bsk::CStringT<char>("  "), Bsk::CStringT<char>("")},
          home_ / "sources/blank"}},
        {Bsk::CStringT<char>(""), 30, 2});
    // The page reads the service's choice as it appears, so the protocols and the catalogue have
    // to be in place before it is shown.
    mgr_ = VLSettingMgr::shared();
    mgr_->startUp();
    mgr_->showWithTabID(VLSettingTabIDMeeting);
    env.runUntilIdle();
  }
  std::string path(const char* name) const { return (home_ / name).string(); }
  static std::shared_ptr<VLSettingMeetingTab> tab() { return VLSettingMeetingTab::shared(); }
  static std::shared_ptr<VLTapestrySettingViewController> gallery() { return tab()->tapestrySettingViewController(); }
  static CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }
  static void openWindow() { velt_testing::WallpaperGalleryTestApi::open(); }
  static velt_testing::WallpaperGalleryTestApi user() { return {}; }
  // Delivers a report as the service does, on its thread, then runs the main queue.
  void report(bool thumbnail, const std::string& id, ps::MeetingWallpaperDownloadStatus status) {
    // One helper serves both kinds of report. In the tests below status 2 counts as downloaded and
    // 3 as failed, while 1 is passed over.
    ps_controls::fireSinks<ps::IPSPersonalWallpaperConfigSink>([&](ps::IPSPersonalWallpaperConfigSink& sink) {
      if (thumbnail)
        sink.OnPersonalWallpaperThumbDownloadStatusChanged(Bsk::CStringT<char>(id), status);
      else
        sink.OnPersonalWallpaperDownloadStatusChanged(Bsk::CStringT<char>(id), status);
    });
    env.runUntilIdle();
  }
  // The service's thread has run, then the main queue.
  void settle() {
    // The order matters: draining the service's thread first lets a download finish and queue its
    // report, which the main queue then delivers. The other way round, the report could still be
    // waiting when the test checks.
    ps_controls::drainServiceThread();
    env.runUntilIdle();
  }
  static ps::PSPersonalWallpaperSetting setting() { return ps_controls::personalWallpaperSetting(); }
  static int downloadsStarted() {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test, and each match adds 1. The events pile up during a test, so callers compare against an
    // earlier count or know the running total.
    for (const auto& e : ps_controls::events()) n += e.rfind("DownloadPersonalWallpaper", 0) == 0;
    return n;
  }

  fs::path home_;
  std::shared_ptr<FakeEffectsMgr> effects_ = std::make_shared<FakeEffectsMgr>();
  std::shared_ptr<VLSettingMgr> mgr_;
};

TEST_F(MeetingWallpaperTest, TheWindowIsMadeOnceCentredOnSettingsAndReloadedEachTimeItOpens) {
  auto settings = mgr_->window();
  // A known settings frame makes the centred position below predictable.
  settings->setFrame({{100, 200}, {800, 700}});
  openWindow();
  auto window = tab()->tapestrySettingWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isKeyWindow());
  EXPECT_EQ(window->styleMask(), 131u);
  EXPECT_EQ(window->backing(), NSBackingStoreBuffered);
  EXPECT_EQ(window->collectionBehavior(), 258u);
  EXPECT_EQ(window->level(), VLUtil::getFloatingWindowLevel());
  EXPECT_FALSE(window->isReleasedWhenClosed());
  EXPECT_TRUE(window->isMovableByWindowBackground());
  EXPECT_FALSE(window->isOpaque());
  EXPECT_TRUE(window->titlebarAppearsTransparent());
  EXPECT_EQ(window->title(), localizedString("LN_Tapestry_Personal_Wallpaper_Title_725385"));
  EXPECT_EQ(window->minSize(), (NSSize{400, 377}));
  // Centred on the settings window: x = 100 + (800 - 400) / 2 = 300 and y = 200 + (700 - 377) / 2
  // = 361.5.
  EXPECT_EQ(window->frame(), (NSRect{{300, 361.5}, {400, 377}}));
  EXPECT_EQ(window->contentViewController(), gallery());
  EXPECT_EQ(window->contentView(), gallery()->view());
  EXPECT_EQ(gallery()->subtitle(), localizedString("LN_Tapestry_Personal_Wallpaper_Desc_725385"));
  EXPECT_TRUE(gallery()->isTransparencyHidden());
  ASSERT_EQ(gallery()->dataItems().size(), 3u);
  EXPECT_EQ(gallery()->dataItems()[2]->title, "");
  // The starting setting names no wallpaper, so nothing is selected; its transparency of 30 ticks
  // the box and its layout mode 2 shows as content mode 2.
  EXPECT_FALSE(gallery()->selectedModel());
  EXPECT_TRUE(gallery()->isTransparencyChecked());
  EXPECT_EQ(gallery()->transparency(), 30);
  EXPECT_EQ(gallery()->contentMode(), 2u);
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 1u);

  // Visible: a second show changes nothing.
  window->setFrameOrigin({0, 0});
  // With the window moved and the list emptied, a second open that centred or reloaded would show
  // up in the two checks that follow.
  gallery()->updateDataItems({});
  openWindow();
  EXPECT_EQ(window->frame().origin, (NSPoint{0, 0}));
  EXPECT_TRUE(gallery()->dataItems().empty());

  // Closed: the same window comes back centred and reloaded; the sink stays.
  tab()->closeTapestrySettingWindow();
  EXPECT_FALSE(window->isVisible());
  // The new state differs from the first load in every value checked below: no items, transparency
  // -1, which unticks the box, and layout mode 1.
  ps_controls::setPersonalWallpapers({}, {Bsk::CStringT<char>(""), -1, 1});
  openWindow();
  EXPECT_EQ(tab()->tapestrySettingWindow(), window);
  EXPECT_EQ(window->frame().origin, (NSPoint{300, 361.5}));
  EXPECT_TRUE(gallery()->dataItems().empty());
  EXPECT_FALSE(gallery()->isTransparencyChecked());
  EXPECT_EQ(gallery()->transparency(), -1);
  EXPECT_EQ(gallery()->contentMode(), 1u);
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 1u);

  // Leaving the page closes it; cleanUp lets go of the window, the gallery and the sink.
  mgr_->close();
  EXPECT_FALSE(window->isVisible());
  // Closing the page merely hid the window; the tab still held it and its sink until this call.
  tab()->cleanUp();
  EXPECT_FALSE(tab()->tapestrySettingWindow());
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 0u);
}

TEST_F(MeetingWallpaperTest, ChoosingAWallpaperDownloadsOnlyAMissingImageAndMirrorsItIntoThePanel) {
  openWindow();
  model()->personalWallpaperThumbnail.Set("earlier", false);
  // With no id chosen the flag goes false, but the earlier thumbnail is not wiped.
  tab()->updateWallpaperSetting();
  EXPECT_FALSE(model()->personalWallpaperSet.Get());
  EXPECT_EQ(model()->personalWallpaperThumbnail.Get(), "earlier");  // none chosen: the thumbnail stays

  ASSERT_TRUE(user().pick(0));  // its file is there
  EXPECT_EQ(downloadsStarted(), 0);
  EXPECT_EQ(setting().id, Bsk::CStringT<char>("ready"));
  EXPECT_EQ(setting().transparency, 30);  // the rest of the setting stays
  EXPECT_EQ(setting().layoutMode, 2);
  EXPECT_TRUE(model()->personalWallpaperSet.Get());
  EXPECT_EQ(model()->personalWallpaperThumbnail.Get(), path("ready-thumb.png"));

  // A missing file and a path of spaces are downloaded; the report of the
  // service's thread reaches the gallery with the image in place.
  for (std::size_t index : {1u, 2u}) {
    const auto& item = gallery()->dataItems()[index];
    user().pick(index);
    // The download's result comes back through two threads, so the state cannot be read straight
    // after the pick.
    settle();
    EXPECT_EQ(gallery()->downloadStateForID(item->wallpaperID), Download::Succeeded) << item->wallpaperID;
  }
  EXPECT_EQ(downloadsStarted(), 2);
  EXPECT_TRUE(fs::exists(path("missing.png")));

  // A download that cannot start marks the item failed at once; one that
  // fails later arrives as status 3.
  ps_controls::setAnswer("DownloadPersonalWallpaper", 0);
  // The download above put this file in place. Without removing it, the next pick would find the
  // image and start nothing.
  fs::remove(path("missing.png"));
  user().pick(1);
  // There is no settle() before this check: a download that does not start has no later report, so
  // the state must change within the pick itself.
  EXPECT_EQ(gallery()->downloadStateForID("missing"), Download::Failed);
  ps_controls::setAnswer("DownloadPersonalWallpaper", 1);
  ps_controls::setAnswer("PersonalWallpaperDownloadStatus", 3);
  // Replaces the failed state left by the pick above, so that the failure checked next has to come
  // from the retry's own report.
  gallery()->updateWallpaperModel(gallery()->dataItems()[1], true);
  user().retry(1);
  settle();
  EXPECT_EQ(gallery()->downloadStateForID("missing"), Download::Failed);

  // A refused setting is logged; the panel is mirrored anyway and nothing downloads.
  ps_controls::setAnswer("SetPersonalWallpaperSetting", 0);
  int before = downloadsStarted();
  user().pick(0);
  EXPECT_TRUE(env.logContains("Personal Wallpaper set failed, wallpaper id:ready"));
  EXPECT_EQ(downloadsStarted(), before);
  // The service still holds the last choice it accepted, the earlier pick of "missing".
  EXPECT_EQ(setting().id, Bsk::CStringT<char>("missing"));
  EXPECT_TRUE(model()->personalWallpaperSet.Get());

  // The page mirrors the service's choice each time it appears.
  mgr_->close();
  // Cleared while the page is hidden, so a true value afterwards can come only from the page
  // appearing again.
  model()->personalWallpaperSet.Set(false, false);
  mgr_->showWithTabID(VLSettingTabIDMeeting);
  env.runUntilIdle();
  EXPECT_TRUE(model()->personalWallpaperSet.Get());
  // The thumbnail belongs to "missing", which the service kept, and not to the refused "ready".
  EXPECT_EQ(model()->personalWallpaperThumbnail.Get(), path("missing-thumb.png"));
}

TEST_F(MeetingWallpaperTest, ContentModesAndLayoutModesMapBothWays) {
  // Content mode 1 alone becomes layout mode 1; 0, 2 and 3 all become 2. The mapping loses detail:
  // content mode 0 is stored as 2 and would come back as 2.
  const std::pair<unsigned long, std::int32_t> toService[] = {{1, 1}, {0, 2}, {2, 2}, {3, 2}};
  for (auto [content, layout] : toService) {
    user().setLayout(content);
    EXPECT_EQ(setting().layoutMode, layout) << content;
  }
  // In this direction layout mode 2 alone becomes content mode 2, and the other values tried, 0
  // and 5 among them, fall back to 1.
  const std::pair<std::int32_t, unsigned long> toGallery[] = {{2, 2}, {1, 1}, {0, 1}, {5, 1}};
  for (auto [layout, content] : toGallery) {
    ps_controls::setPersonalWallpapers({}, {Bsk::CStringT<char>(""), 0, layout});
    // Opening a visible window does not reload it, so it is closed first in each round to make the
    // new layout mode count.
    tab()->closeTapestrySettingWindow();
    openWindow();
    EXPECT_EQ(gallery()->contentMode(), content) << layout;
  }
  gallery()->changeTransparencyForTesting(55);
  EXPECT_EQ(setting().transparency, 55);
  ps_controls::setAnswer("SetPersonalWallpaperSetting", 0);
  user().setLayout(3);
  // The log carries the gallery's own mode, 3, and not the layout mode 2 it maps to.
  EXPECT_TRUE(env.logContains("Personal Wallpaper set failed, layout_mode:3"));
}

TEST_F(MeetingWallpaperTest, OnlyDownloadedAndFailedReportsReachTheGallery) {
  openWindow();
  // "ready" becomes the chosen wallpaper, so its thumbnail report further down concerns the panel.
  // The panel's thumbnail is then blanked to make that refresh visible.
  user().pick(0);
  model()->personalWallpaperThumbnail.Set("", false);
  report(false, "missing", 1);
  report(true, "missing", 3);
  EXPECT_TRUE(gallery()->reportsForTesting().empty());
  EXPECT_EQ(model()->personalWallpaperThumbnail.Get(), "");

  // Status 2 reaches the gallery as 1 and status 3 as 0, as the list of reports below shows.
  report(false, "missing", 2);
  report(false, "blank", 3);
  report(true, "ready", 2);
  EXPECT_EQ(model()->personalWallpaperThumbnail.Get(), path("ready-thumb.png"));
  // An id nobody knows still reaches the gallery, without a model.
  report(false, "nobody", 2);
  report(true, "", 2);
  EXPECT_EQ(gallery()->reportsForTesting(),
            (std::vector<std::string>{"download missing 1", "download blank 0", "thumbnail ready", "download (nil) 1",
                                      "thumbnail (nil)"}));

  // A sink whose tab is gone drops its reports.
  VLSettingPersonalWallpaperConfigSink orphan{std::weak_ptr<VLSettingMeetingTab>()};
  // The call is made on the sink directly, since it was never registered; the weak pointer it was
  // built with is empty, and the count stays at five.
  orphan.OnPersonalWallpaperDownloadStatusChanged(Bsk::CStringT<char>("ready"), 2);
  env.runUntilIdle();
  EXPECT_EQ(gallery()->reportsForTesting().size(), 5u);

  // A model only the gallery knows is found there.
  gallery()->updateDataItems(
      {std::make_shared<VLTapestryWallpaperModel>(VLTapestryWallpaperModel{"local", "", "", ""})});
  // "local" is not in the service's catalogue. The comparison is of pointers, so the lookup has to
  // return the gallery's own object, not a copy.
  EXPECT_EQ(tab()->wallpaperModelForID("local"), gallery()->dataItems()[0]);
}

TEST_F(MeetingWallpaperTest, WithoutTheServicesConfigurationTheGalleryOpensEmptyAndIgnoresTheUser) {
  ps_controls::setInterfaceAvailable("IPSPersonalWallpaperConfig", false);
  openWindow();
  EXPECT_TRUE(tab()->tapestrySettingWindow()->isVisible());
  EXPECT_TRUE(gallery()->dataItems().empty());
  EXPECT_FALSE(gallery()->selectedModel());
  EXPECT_EQ(gallery()->transparency(), cTapestryTransparencyNone);
  EXPECT_FALSE(gallery()->isTransparencyChecked());
  EXPECT_EQ(gallery()->contentMode(), 1u);
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 0u);

  auto item = std::make_shared<VLTapestryWallpaperModel>(VLTapestryWallpaperModel{"ready", "", "", ""});
  // The gallery opened empty, so an item is put in by hand to give the picks and retries something
  // to act on.
  gallery()->updateDataItems({item});
  user().pick(0);
  user().setLayout(1);
  // The service's setting is still the fixture's: had the calls got through, the id would be
  // "ready" and the layout mode 1.
  EXPECT_EQ(setting().id, Bsk::CStringT<char>(""));
  EXPECT_EQ(setting().layoutMode, 2);
  user().retry(0);
  EXPECT_EQ(gallery()->downloadStateForID("ready"), Download::Failed);

  // With the configuration, a retry of a blank id fails too, and a refused sink is not kept.
  ps_controls::setInterfaceAvailable("IPSPersonalWallpaperConfig", true);
  // The gallery shares this object, so the change of id reaches its item without another update.
  item->wallpaperID = " ";
  user().retry(0);
  EXPECT_EQ(gallery()->downloadStateForID(" "), Download::Failed);
  ps_controls::setAnswer("PersonalWallpaperAddSink", 0);
  tab()->registerPersonalWallpaperConfigSink();
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 0u);
  ps_controls::setAnswer("PersonalWallpaperAddSink", 1);
  // After the refusal a new attempt must work, and a further call must not add a second sink.
  tab()->registerPersonalWallpaperConfigSink();
  tab()->registerPersonalWallpaperConfigSink();
  EXPECT_EQ(ps_controls::sinkCount("IPSPersonalWallpaperConfig"), 1u);
}

TEST_F(MeetingWallpaperTest, TheListSkipsUnreadableRecordsAndTheFeatureFollowsTheContext) {
  // Record 1, "missing", cannot be read. The service still counts three, the list has two, and
  // "blank" moves up from index 2 to 1.
  ps_controls::setUnreadablePersonalWallpaper(1);
  auto list = VLSettingMeetingTab::getWallpaperList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->wallpaperID, "blank");
  EXPECT_TRUE(env.logContains("GetPersonalWallpaperCount: 3"));
  EXPECT_TRUE(env.logContains("GetPersonalWallpaperAt failed 1"));
  // A record without an id gives a null model and a log line.
  ps::PSPersonalWallpaperItem nameless;
  EXPECT_FALSE(VLSettingMeetingTab::wallpaperModelFromBskWallpaper(&nameless));
  EXPECT_TRUE(env.logContains("Personal Wallpaper get wallinfo failed, wallpaper id IsEmpty"));

  EXPECT_FALSE(VLSettingMeetingTab::isPersonalWallpaperEnabled());
  ps_controls::setAnswer("IsFeatureEnabled 1", 1);
  EXPECT_TRUE(VLSettingMeetingTab::isPersonalWallpaperEnabled());
  ps_controls::setInterfaceAvailable("IPSContext", false);
  // The feature's answer is still 1 here, so the false result comes from the absent context alone.
  EXPECT_FALSE(VLSettingMeetingTab::isPersonalWallpaperEnabled());
}

}  // namespace
