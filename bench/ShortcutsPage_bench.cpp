// The Keyboard Shortcuts page appearing again: the model rebuilt, every row
// reloaded and made, each entry checked by the validator.
#include <benchmark/benchmark.h>

#include "App/SimulatedHost.h"
#include "Foundation/NSUserDefaults.h"
#include "SettingAPI/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "SettingDialog/Registry/VLSettingBuiltInPageTab.h"
#include "support/TaskEnvironment.h"

namespace {

using VLSettingShortcutsTab = VLSettingBuiltInPageTab<VLSettingShortcutsViewController, IVLSettingShortcutTab>;

void BM_ShortcutsPageAppear(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  NSUserDefaults::standardUserDefaults().setBool(true, "Hotkey Have Shown Tip");
  auto tab = std::make_shared<VLSettingShortcutsTab>();
  // The item has to be created before settingItem() is asked for the page; releaseItem at the end
  // is its counterpart.
  tab->createItem();
  auto page = tab->settingItem();
  // The page is not put in a window here, so its view is given a size by hand before the first
  // layout.
  page->view()->setFrame({{0, 0}, {700, 600}});
  for (auto _ : state) {
    page->viewDidAppear();
    page->hotkeyOutlineViewNew()->layoutCellsIfNeeded();
    // Work queued by an appearance is run inside the timed part, so it counts towards its own
    // iteration and does not spill into the next.
    env.runUntilIdle();
  }
  state.counters["rows"] = static_cast<double>(page->hotkeyOutlineViewNew()->numberOfRows());
  tab->releaseItem();
}
BENCHMARK(BM_ShortcutsPageAppear);

}  // namespace

BENCHMARK_MAIN();
