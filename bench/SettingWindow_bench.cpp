#include <benchmark/benchmark.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingSideBarTableView.h"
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
}  // namespace

static void BM_OpenWindowOnTab(benchmark::State& state) {
  auto mgr = startedMgr();
  for (auto _ : state) {
    mgr->showWithTabID(4);
    mgr->close();
  }
}
BENCHMARK(BM_OpenWindowOnTab);

static void BM_SwitchTabs(benchmark::State& state) {
  auto mgr = startedMgr();
  mgr->showWithTabID(1);
  auto table = mgr->leftTableView();
  std::int64_t row = 0;
  for (auto _ : state) {
    row = (row + 1) % table->numberOfRows();
    table->selectRow(row);
  }
  mgr->close();
}
BENCHMARK(BM_SwitchTabs);

BENCHMARK_MAIN();
