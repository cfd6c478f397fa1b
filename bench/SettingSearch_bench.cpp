#include <benchmark/benchmark.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelSearch.h"
#include "Curlew/VUIClientMgr.h"
#include "Foundation/NSRunLoop.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/PVLTextInputField.h"
#include "support/TaskEnvironment.h"

namespace {
// A catalogue of a few thousand settings over the declarative tab types.
std::vector<SearchCatalogueItem> bigCatalogue(int count) {
  static const char* kWords[] = {"microphone", "speaker", "video",   "mute",   "volume",   "caption", "share",
                                 "recording",  "window",  "meeting", "notify", "ringtone", "display", "audio"};
  static const std::int32_t kKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12};
  std::vector<SearchCatalogueItem> items;
  for (int i = 0; i < count; ++i) {
    std::string title =
        std::string("Setting ") + kWords[i % 14] + " option " + std::to_string(i) + " for " + kWords[(i / 14) % 14];
    items.push_back({kKinds[i % 11], "item." + std::to_string(i), title, i % 3 == 0});
  }
  return items;
}
}  // namespace

// One keystroke: the field's text changes, the text is cleaned and checked,
// the engine searches the catalogue and hands the results to the page.
static void BM_SearchKeystroke(benchmark::State& state) {
  static TaskEnvironment env;
  app_controls::installSimulatedHost();
  app_controls::installSimulatedPTApp();
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  curlew_controls::engine().simulatedSearch().setCatalogue(bigCatalogue(static_cast<int>(state.range(0))));
  NSRunLoop::mainRunLoop().runUntilIdle();
  auto field = mgr->searchField();
  mgr->window()->makeFirstResponder(field);  // the tabs join the search
  const std::string texts[] = {"microphone opt", "microphone opti"};
  std::size_t results = 0, n = 0;
  for (auto _ : state) {
    field->typeTextForTesting(texts[n++ % 2]);
    results = mgr->searchViewController()->searchPanel()->results().size();
    benchmark::DoNotOptimize(results);
    NSRunLoop::mainRunLoop().runUntilIdle();  // what the keystroke queued is part of it
  }
  state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_SearchKeystroke)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
