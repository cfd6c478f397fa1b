// The My Account page rebuilding itself: every relayout makes the header,
// the smart-recognition section and their constraints anew.
#include <benchmark/benchmark.h>

#include "App/SimulatedHost.h"
#include "Osprey/Controls.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/VLBaseView.h"
#include "support/TaskEnvironment.h"
#include "ps/Controls.h"

namespace {

// One relayout of each kind, in turn: the arrangement toggled, the header
// refreshed, the section refreshed (its constraints re-made).
void BM_AccountPageRelayout(benchmark::State& state) {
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

}  // namespace

BENCHMARK_MAIN();
