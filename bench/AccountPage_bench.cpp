// The My Account page rebuilding itself: every relayout makes the header,
// the smart-recognition section and their constraints anew.
#include <benchmark/benchmark.h>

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
#include "support/ProcessState.h"
#include "support/TaskEnvironment.h"
#include "ps/Controls.h"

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

// A load of 1,000 sessions: the host's records read and turned into models
// on the global queue ("build_ms"), then the list swapped in and the table
// reloaded on the main thread ("main_ms"), each averaged per load. The page
// is laid out first, so the reload makes the cards its list shows ("cards").
void BM_SessionsLoad(benchmark::State& state) {
  velt_testing::resetProcessState();
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  osprey_controls::installMainRouter(true);
  ps_controls::installSimulatedService();
  plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
  app_controls::ptAppFacts().allowMultiDeviceLogin = 1;
  std::vector<UserDeviceRecord> records;
  const char* types[] = {"pc", "mobile", "browser", "pvh", "pad"};
  for (int i = 0; i < 1000; ++i) {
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
  app_controls::setUserDeviceRecords(records);
  auto page = VLSettingAccountViewController::make();
  page->setTab(std::weak_ptr<IVLSettingBaseTab>(VLSettingAccountTab::shared()));
  page->view()->setFrameSize({600, 615});
  page->viewWillAppear();
  vl_layoutConstraints(page->view());
  using Clock = std::chrono::steady_clock;
  double buildMs = 0, mainMs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    page->reloadWhereYouSignListWithRefresh();
    DispatchWaitForPoolIdle();
    auto built = Clock::now();
    env.runUntilIdle();
    auto swapped = Clock::now();
    buildMs += std::chrono::duration<double, std::milli>(built - start).count();
    mainMs += std::chrono::duration<double, std::milli>(swapped - built).count();
  }
  const auto& table = *page->whereSignListView()->infoTableView();
  if (table.numberOfRows() != 1000) state.SkipWithError("the list did not load");
  const auto cards = table.madeRowCountForTesting();
  if (cards == 0 || cards == table.numberOfRows()) state.SkipWithError("the list shows no cards, or every card was made");
  state.counters["cards"] = static_cast<double>(cards);
  state.counters["build_ms"] = benchmark::Counter(buildMs, benchmark::Counter::kAvgIterations);
  state.counters["main_ms"] = benchmark::Counter(mainMs, benchmark::Counter::kAvgIterations);
  page->cleanUp();
}
BENCHMARK(BM_SessionsLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
