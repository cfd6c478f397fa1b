// The profile menu opening: every opening rebuilds every row from the host's
// state, here with 20 update channels, 50 history builds of the nightly
// channel and the AI-credits row whose popup the menu can open.
#include <benchmark/benchmark.h>

#include <string>

#include "App/DeviceListHostControls.h"
#include "App/PTAppControls.h"
#include "App/ProfileMenuHostControls.h"
#include "App/SimulatedHost.h"
#include "Osprey/Controls.h"
#include "Plover/Controls.h"
#include "Plover/IVeltDALManager.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "support/TaskEnvironment.h"

namespace {

void BM_ProfileMenuOpen(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  osprey_controls::installMainRouter(true);
  app_controls::setSwitchAccountHidesSignOut(false);
  auto& facts = app_controls::ptAppFacts();
  facts.chatUILoaded = true;
  facts.canUpgrade = 1;
  auto& updates = app_controls::updateFacts();
  updates.dogfoodChannel = true;
  for (int i = 0; i < 19; ++i) updates.channels.push_back("Channel " + std::to_string(i));
  updates.channels.push_back("Developer (Nightly)");
  for (int i = 0; i < 50; ++i) updates.history.push_back("6.4.0 (" + std::to_string(31000 - i) + ")");
  AICreditInfo_s credits;
  credits.state = 1;
  credits.used = 85;
  credits.total = 100;
  credits.detailUrl = "https://credits.example/ai";
  plover_controls::setAICreditInfo(credits);
  auto menu = VLProfileMenuController::shared();
  menu->setPresenceDes("Available");
  std::size_t rows = 0;
  for (auto _ : state) {
    menu->popupAtPosition({40, 700}, nullptr, 2);
    rows = menu->profileMenu()->items().size();
    menu->close();
    env.runUntilIdle();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ProfileMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
