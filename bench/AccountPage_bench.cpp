// The My Account page rebuilding itself: every relayout makes the header,
// the smart-recognition section and their constraints anew.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

#include "App/DeviceListHostControls.h"
#include "App/PTAppControls.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Plover/Controls.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "Starling/VLTableView.h"

#include "App/SimulatedHost.h"
#include "Osprey/Controls.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLScrollView.h"
#include "ps/Controls.h"
#include "support/MemoryCeiling.h"
#include "support/ProcessState.h"
#include "support/TaskEnvironment.h"

namespace {

// One relayout of each kind, in turn: the arrangement toggled, the header
// refreshed, the section refreshed (its constraints re-made).
void BM_AccountPageRelayout(benchmark::State& state) {
  // Each starts from the first state, whatever ran before it.
  velt_testing::resetProcessState();
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  osprey_controls::installMainRouter(true);
  ps_controls::installSimulatedService();
  for (const char* query : {"IsSmartRecognitionEnabled", "IsSmartRecognitionForVideoEnabled",
                            "IsShowSmartRecognitionForVoiceEnabled", "IsSmartRecognitionVoiceRegistered"})
    ps_controls::setAnswer(query, 1);
  auto page = VLSettingAccountViewController::make();
  page->setTab(std::weak_ptr<IVLSettingBaseTab>(VLSettingAccountTab::shared()));
  page->view()->setFrameSize({600, 615});
  bool multi = false;
  for (auto _ : state) {
    page->toggleUIWithAllowMultiLogin(multi = !multi);
    page->update();
    page->updateSmartRecognitionView();
    env.runUntilIdle();
  }
  state.counters["constraints"] = static_cast<double>(page->view()->constraints().size());
  page->cleanUp();
}
BENCHMARK(BM_AccountPageRelayout);

// The page laid out and shown once (its appearance's load over no
// sessions ended), then the host's n session records, not yet loaded. Made
// after the process state is reset.
struct SessionsPage {
  std::shared_ptr<VLSettingAccountViewController> page;

  SessionsPage(TaskEnvironment& env, std::int64_t count) {
    app_controls::installSimulatedHost();
    osprey_controls::installMainRouter(true);
    ps_controls::installSimulatedService();
    plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
    app_controls::ptAppFacts().allowMultiDeviceLogin = 1;
    app_controls::setUserDeviceRecords({});
    page = VLSettingAccountViewController::make();
    page->setTab(std::weak_ptr<IVLSettingBaseTab>(VLSettingAccountTab::shared()));
    page->view()->setFrameSize({600, 615});
    page->viewWillAppear();
    vl_layoutConstraints(page->view());
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
    std::vector<UserDeviceRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    const char* types[] = {"pc", "mobile", "browser", "pvh", "pad"};
    for (std::int64_t i = 0; i < count; ++i) {
      UserDeviceRecord r;
      r.deviceIdentifier = {"session-" + std::to_string(i), true};
      r.deviceType = {types[i % 5], true};
      r.deviceName = {"Device " + std::to_string(i), true};
      r.deviceHardware = {i % 7 ? "Hardware" : "", true};
      r.os = {i % 3 ? "Linux" : "macOS", true};
      r.location = {"Lisbon", true};
      r.lastLoginTime = {"2026-12-27 09:12", true};
      r.currentSession = {i == 0, true};
      records.push_back(std::move(r));
    }
    app_controls::setUserDeviceRecords(std::move(records));
  }
  ~SessionsPage() { page->cleanUp(); }
  const VLTableView& table() const { return *page->whereSignListView()->infoTableView(); }
  // The load as the host's notification starts it: the job on the pool, its hand-off on the main queue.
  void load(TaskEnvironment& env) {
    page->reloadWhereYouSignListWithRefresh();
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
  }
};

double megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// Resident memory once the allocator has handed back what it holds free,
// so what an earlier benchmark freed is not counted as this one's.
double settledResidentBytes() {
  malloc_trim(0);
  return static_cast<double>(velt_testing::residentBytes());
}

// A load of n sessions: the host's records read and turned into models on
// the global queue ("build_ms"), then the list swapped in and the table
// reloaded on the main thread ("main_ms"), each averaged per load, and per
// row ("main_us_per_row"). The page is laid out first, so the reload makes
// the cards its list shows ("cards"). "rss_MB" is what the loaded list
// holds: resident memory after the loads less before the first, when the
// list was empty (the host's records are in both); "rss_bytes_per_row" that
// per row; "peak_MB" the peak above the start (a load makes the new list
// while the old one stands).
void BM_SessionsLoad(benchmark::State& state) {
  const auto count = state.range(0);
  velt_testing::resetProcessState();
  TaskEnvironment env;
  SessionsPage sessions(env, count);
  const auto before = settledResidentBytes();
  velt_testing::resetResidentPeak();
  using Clock = std::chrono::steady_clock;
  double buildMs = 0, mainMs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    sessions.page->reloadWhereYouSignListWithRefresh();
    DispatchWaitForPoolIdle();
    auto built = Clock::now();
    env.runUntilIdle();
    auto swapped = Clock::now();
    buildMs += std::chrono::duration<double, std::milli>(built - start).count();
    mainMs += std::chrono::duration<double, std::milli>(swapped - built).count();
  }
  DispatchWaitForPoolIdle();  // the last list replaced is freed
  const auto peak = static_cast<double>(velt_testing::residentPeakBytes()) - before;
  const auto held = settledResidentBytes() - before;
  const auto& table = sessions.table();
  if (table.numberOfRows() != count) state.SkipWithError("the list did not load");
  const auto cards = table.madeRowCountForTesting();
  if (cards == 0 || cards == table.numberOfRows())
    state.SkipWithError("the list shows no cards, or every card was made");
  state.counters["cards"] = static_cast<double>(cards);
  state.counters["build_ms"] = benchmark::Counter(buildMs, benchmark::Counter::kAvgIterations);
  state.counters["main_ms"] = benchmark::Counter(mainMs, benchmark::Counter::kAvgIterations);
  state.counters["main_us_per_row"] =
      benchmark::Counter(mainMs * 1000 / static_cast<double>(count), benchmark::Counter::kAvgIterations);
  state.counters["rss_MB"] = megabytes(held);
  state.counters["peak_MB"] = megabytes(peak);
  state.counters["rss_bytes_per_row"] = held / static_cast<double>(count);
}
BENCHMARK(BM_SessionsLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One scroll of the loaded list by what it shows (its clip's height), from
// the top to the end and round again: the cards that come into view made,
// on the main thread. "cards" is how many cards the table holds at the end,
// "rss_KB" what the process grew by over the scrolls.
void BM_SessionsScroll(benchmark::State& state) {
  const auto count = state.range(0);
  velt_testing::resetProcessState();
  TaskEnvironment env;
  SessionsPage sessions(env, count);
  sessions.load(env);
  auto scroll = sessions.page->whereSignListView()->scrollView();
  auto clip = scroll->contentView();
  const auto before = settledResidentBytes();
  for (auto _ : state) {
    auto shown = clip->bounds();
    bool atEnd = shown.maxY() >= sessions.table().frame().size.height;
    scroll->scrollClipViewToPoint(clip, {0, atEnd ? 0 : shown.maxY()});
    env.runUntilIdle();
  }
  state.counters["cards"] = static_cast<double>(sessions.table().madeRowCountForTesting());
  state.counters["rss_KB"] = (settledResidentBytes() - before) / 1024.0;
}
BENCHMARK(BM_SessionsScroll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
