/*
 * Returns the simulated kit to its starting state by calling the reset of each part that holds
 * some.
 */
#include "Starling/Controls.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/VLHMenu.h"

#include "Starling/PVLLocalized.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLSpeecher.h"

namespace starling_controls {
void reset() {
  resetUtil();
  resetImages();
  // Forgets queued access requests without running their handlers.
  resetAuthorization();
  resetPointer();
  VLSpeecher::resetForTesting();
  PVLLocalized::shared().resetForTesting();
  VLHotkeyConfiguration::resetForTesting();
  NSEventMonitoringCenter::reset();
  VLHMenu::resetShownMenusForTesting();
}
}  // namespace starling_controls
