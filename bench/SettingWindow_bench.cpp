#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/RecordLimit.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "support/TaskEnvironment.h"

namespace {
std::shared_ptr<VLSettingMgr> startedMgr() {
  static TaskEnvironment env;
  static auto mgr = [] {
    app_controls::installSimulatedHost();
    app_controls::installSimulatedPTApp();
    auto m = VLSettingMgr::shared();
    m->startUp();
    return m;
  }();
  return mgr;
}

// Resident memory of this process and the heap in use, in bytes.
double residentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}
double heapInUseBytes() { return static_cast<double>(mallinfo2().uordblks); }

// Runs what an iteration queued on the main loop, so no figure pays for work
// an earlier benchmark left behind.
void drainMainQueue() { NSRunLoop::mainRunLoop().runUntilIdle(); }
}  // namespace

// A window that was never loaded: building the panel, side bar and pages.
static void BM_FirstShow(benchmark::State& state) {
  startedMgr();
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_shared<VLSettingMgr>();
    state.ResumeTiming();
    fresh->showWithTabID(VLSettingTabIDGeneral);
    drainMainQueue();
    state.PauseTiming();
    // Closed before it goes, so its pages go with it: the next show builds
    // its own, as a first show does.
    fresh->close();
    drainMainQueue();
    fresh.reset();
    drainMainQueue();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstShow);

static void BM_ReShowOpenWindow(benchmark::State& state) {
  auto mgr = startedMgr();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  drainMainQueue();
  for (auto _ : state) {
    mgr->showWithTabID(VLSettingTabIDGeneral);
    drainMainQueue();
  }
  mgr->close();
  drainMainQueue();
}
BENCHMARK(BM_ReShowOpenWindow);

// Open on a tab and close again; reports how many objects each 1,000 cycles
// leave alive (0 when closing releases everything opening made).
static void BM_OpenCloseCycle(benchmark::State& state) {
  auto mgr = startedMgr();
  mgr->showWithTabID(VLSettingTabIDAudio);
  mgr->close();
  drainMainQueue();
  const long before = NSObject::liveObjectCountForTesting();
  std::int64_t cycles = 0;
  for (auto _ : state) {
    mgr->showWithTabID(VLSettingTabIDAudio);
    mgr->close();
    drainMainQueue();
    ++cycles;
  }
  const long grown = NSObject::liveObjectCountForTesting() - before;
  state.counters["objectsLeftPer1000"] = cycles ? static_cast<double>(grown) * 1000.0 / static_cast<double>(cycles) : 0;
}
BENCHMARK(BM_OpenCloseCycle);

static void BM_SwitchTabs(benchmark::State& state) {
  auto mgr = startedMgr();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto table = mgr->leftTableView();
  std::int64_t row = 0;
  for (auto _ : state) {
    row = (row + 1) % table->numberOfRows();
    table->selectRow(row);
    drainMainQueue();
  }
  mgr->close();
  drainMainQueue();
}
BENCHMARK(BM_SwitchTabs);

// A search starts on the open window: every page that has not built its panel
// builds it now (the panels of the last iteration are dropped first).
static void BM_SearchStartLoadsEveryPanel(benchmark::State& state) {
  auto mgr = startedMgr();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto registry = VLSettingTabRegisterCenter::shared();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& page : mgr->settingItems()) page->cleanUp();
    state.ResumeTiming();
    registry->userWillSearch();
  }
  registry->userStopSearch();
  mgr->close();
}
BENCHMARK(BM_SearchStartLoadsEveryPanel);

// Long use: 50,000 open/close cycles. Memory may settle over the first
// 10,000 (caches, the stand-ins' records filling up to their limits); after
// that it stays flat: the counters give the growth from cycle 10,000 to
// 50,000, and what the records hold at the end. It runs last, as the full
// records would weigh on the figures after it.
static void BM_OpenCloseMemory(benchmark::State& state) {
  constexpr int kSettled = 10000, kCycles = 50000;
  auto mgr = startedMgr();
  auto cycle = [&] {
    mgr->showWithTabID(VLSettingTabIDAudio);
    mgr->close();
    drainMainQueue();
  };
  for (auto _ : state) {
    for (int i = 0; i < kSettled; ++i) cycle();
    const double rss = residentBytes(), heap = heapInUseBytes();
    const long objects = NSObject::liveObjectCountForTesting();
    for (int i = kSettled; i < kCycles; ++i) cycle();
    state.counters["rssGrowthKB"] = (residentBytes() - rss) / 1024.0;
    state.counters["heapGrowthKB"] = (heapInUseBytes() - heap) / 1024.0;
    state.counters["objectsLeft"] = static_cast<double>(NSObject::liveObjectCountForTesting() - objects);
    state.counters["rssMB"] = residentBytes() / (1024.0 * 1024.0);
    state.counters["recorded"] = static_cast<double>(vl_recordedTotal());
  }
}
BENCHMARK(BM_OpenCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
