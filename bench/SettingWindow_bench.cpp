#include <benchmark/benchmark.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Foundation/NSRunLoop.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingDialog/VLSettingSideBarTableView.h"
#include "SettingDialog/VLSettingTabRegisterCenter.h"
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

BENCHMARK_MAIN();
