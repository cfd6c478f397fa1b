// The Background & Effects page with every section: its reload (tabs
// rebuilt, sections assembled, the list reloaded and the visible part laid
// out), the tab choice that follows a scroll, and its search entries and
// the look-up of a picked one; the reload and the look-up also for the main
// process's copy over the settings service, seeded alike.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/Controls.h"
#include "Merlin/VLLogSink.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "support/TaskEnvironment.h"

namespace {

// 1,000 backgrounds in 50 categories of 20, over one real file.
void seedBackgrounds(const std::filesystem::path& dir, bool main) {
  auto file = (dir / "bg.jpg").string();
  std::ofstream(file) << "x";
  std::vector<velt_data::ConfVideoBackgroundItem_s> records;
  for (int i = 0; i < 1000; ++i) {
    velt_data::ConfVideoBackgroundItem_s r;
    r.name = "bg " + std::to_string(i);
    r.path = file;
    r.guid = "g" + std::to_string(i);
    r.type = 1;
    r.category = "c" + std::to_string(i / 20);
    r.categoryName = "Category " + std::to_string(i / 20);
    records.push_back(r);
  }
  if (main)
    ps_controls::setVirtualBackgrounds(records, {file});
  else
    egret_controls::setVirtualBackgrounds(records, {file});
}

// 30 filters and 25 animal avatars.
void seedFiltersAndAvatars(bool main) {
  if (main) {
    std::vector<ps::PSVideoFilterItem> filters;
    std::vector<ps::PSAnimal3dAvatarItem> avatars;
    for (int i = 0; i < 30; ++i) filters.push_back({1, i + 1, "", ("filter " + std::to_string(i)).c_str(), ""});
    for (int i = 0; i < 25; ++i) avatars.push_back({{2, i + 1}, 0, "", i, ("avatar " + std::to_string(i)).c_str()});
    ps_controls::setVideoFilters(filters);
    ps_controls::setAnimalAvatars(avatars);
    return;
  }
  std::vector<BskFaceMakeupItem> filters, avatars;
  for (int i = 0; i < 30; ++i) filters.push_back({1, i + 1, "", ("filter " + std::to_string(i)).c_str(), ""});
  for (int i = 0; i < 25; ++i) avatars.push_back({2, i + 1, "", ("avatar " + std::to_string(i)).c_str(), ""});
  egret_controls::setFaceMakeupItems(1, filters);
  egret_controls::setFaceMakeupItems(5, avatars);
}

std::int64_t itemCount(VLVirtualEffectsPage& page) {
  std::int64_t items = 0;
  for (std::int64_t s = 0; s < page.numberOfSections(); ++s) items += page.collectionView()->numberOfItemsInSection(s);
  return items;
}

// The meeting's page, or the main process's (main true).
struct FullPage {
  TaskEnvironment env;
  std::shared_ptr<VLVirtualEffectsPage> page;
  std::shared_ptr<NSWindow> window;
  explicit FullPage(bool main = false) {
    app_controls::installSimulatedHost();
    if (main) {
      ps_controls::installSimulatedService();
      VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp();
      ps_controls::setCameras({{"cam", "FaceTime", ""}});
      ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);
      app_controls::ptAppFacts().loggedIn = true;
      for (const char* answer :
           {"IsVideoVirtualBkgndEnabled", "IsVideoFilterEnabled", "IsSupportFaceMakeup", "IsStudioEffectEnabled",
            "Is3DAvatarEnabled", "IsAnimal3DAvatarEnabled", "IsSupport3DAvatarEffect"})
        ps_controls::setAnswer(answer, 1);
    } else {
      egret_controls::setMeetingPresent(true);
      egret_controls::setConfUIPresent(true);
      egret_controls::setConfContextPresent(true);
      egret_controls::setPTLogin(true);
      for (const char* answer :
           {"IsVideoVirtualBkgndEnabled", "IsFaceMakeupEnabled", "CanSupportFaceMakeup", "IsStudioEffectsEnabled",
            "Is3DAvatarEnabled", "IsAnimal3DAvatarEnabled", "CanSupport3DAvatarEffect"})
        egret_controls::setAnswer(answer, 1);
    }
    seedBackgrounds(env.tempDirectory(), main);
    seedFiltersAndAvatars(main);
    auto& router = VLRouterCenter::shared();
    page = main ? router.singletonForProtocol<IVLSTVirtualEffectsMgr>()->newViewControllerWithScene(3)
                : router.singletonForProtocol<IVLVirtualEffectsMgr>()->newViewControllerWithScene(3);
    window = NSWindow::make({{0, 0}, {480, 628}}, NSWindowStyleMaskTitled);
    page->viewAppear([&] { window->setContentView(page->view()); });
    window->makeKeyAndOrderFront();
    vl_layoutConstraints(window->contentView());
    env.runUntilIdle();
  }
};

void BM_EffectsPageReload(benchmark::State& state) {
  FullPage f(state.range(0) != 0);
  for (auto _ : state) {
    f.page->reloadData();
    benchmark::DoNotOptimize(f.page->collectionView()->visibleItems());
  }
  state.counters["sections"] = static_cast<double>(f.page->numberOfSections());
  state.counters["tabs"] = static_cast<double>(f.page->tabItemsArray().size());
  state.counters["items"] = static_cast<double>(itemCount(*f.page));
  state.counters["visibleItems"] = static_cast<double>(f.page->collectionView()->visibleItems().size());
  // What one reload writes to the log (the data source logs every call).
  VLLogSink::shared().takeCapturedLines();
  f.page->reloadData();
  state.counters["logLines"] = static_cast<double>(VLLogSink::shared().takeCapturedLines().size());
}
// Arg 0 the meeting's page, 1 the main process's.
BENCHMARK(BM_EffectsPageReload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The list's share of a reload: the counts and every size asked of the
// data source (each logged), the tiles and headers that show made and
// placed, without the tabs and the sections' own reloads.
void BM_EffectsPageListReload(benchmark::State& state) {
  FullPage f;
  for (auto _ : state) {
    f.page->collectionView()->reloadData();
    benchmark::DoNotOptimize(f.page->collectionView()->visibleItems());
  }
}
BENCHMARK(BM_EffectsPageListReload)->Unit(benchmark::kMillisecond);

// The choice after the list rests: nearest header among the candidates. The
// list is moved without its bounds notification, so only the choice is timed.
void BM_EffectsPageScrollTabChoice(benchmark::State& state) {
  FullPage f;
  auto clip = f.page->imageScrollView()->contentView();
  double height = f.page->collectionView()->frame().size.height;
  double y = 0;
  clip->setPostsBoundsChangedNotifications(false);
  for (auto _ : state) {
    y = y + 997 > height ? 0 : y + 997;
    clip->setBoundsOrigin({0, y});
    f.page->onClipViewBoundsDidChange();
  }
  state.counters["listHeight"] = height;
}
BENCHMARK(BM_EffectsPageScrollTabChoice)->Unit(benchmark::kMicrosecond);

// The search entries of the full page, rebuilt as each search starts.
void BM_EffectsPageCollectSearchables(benchmark::State& state) {
  FullPage f;
  for (auto _ : state) {
    f.page->collectSearchables();
    benchmark::DoNotOptimize(f.page->searchables().size());
  }
  state.counters["entries"] = static_cast<double>(f.page->searchables().size());
}
BENCHMARK(BM_EffectsPageCollectSearchables)->Unit(benchmark::kMicrosecond);

// A pick's 0.1 s step: the depth-first search through every view of the
// full list to the last entry's control, placed after all of them, and its
// frame.
void BM_EffectsPageSearchHitLookup(benchmark::State& state) {
  FullPage f(state.range(0) != 0);
  f.page->collectSearchables();
  auto entry = f.page->searchables().at("setting.item.LN_Lip_Color_189569 (LN_StudioEffects_1319141)");
  auto row = std::make_shared<NSView>(NSRect{{0, 0}, {440, 40}});
  row->addSubview(VLLabel::labelWithString(entry->stringToDisplay));
  f.page->collectionView()->addSubview(row);
  std::size_t views = 0;
  auto count = [&](auto& self, const NSView& v) -> void {
    ++views;
    for (const auto& sub : v.subviews()) self(self, *sub);
  };
  count(count, *f.page->collectionView());
  for (auto _ : state) {
    auto found =
        VLVirtualEffectsPage::findTheMatchedStringController(f.page->collectionView(), *entry, entry->howToMatch);
    entry->howToHighlight(*found, *f.page->searchHighlightView());
    benchmark::DoNotOptimize(found);
  }
  state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_EffectsPageSearchHitLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One movement of the list: the bounds change posted and the page's pending
// choice put off again (the choice itself waits for the pause).
void BM_EffectsPageScrollMovement(benchmark::State& state) {
  FullPage f;
  auto clip = f.page->imageScrollView()->contentView();
  double height = f.page->collectionView()->frame().size.height;
  double y = 0;
  for (auto _ : state) {
    y = y + 997 > height ? 0 : y + 997;
    clip->setBoundsOrigin({0, y});
  }
}
BENCHMARK(BM_EffectsPageScrollMovement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
