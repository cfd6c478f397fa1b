/*
 * Turns the service's share capture callbacks into unfiltered share broadcasts, logging each one
 * first. Values are copied into the lambdas, so no listener sees the service's record.
 */
#include "SettingsServiceClient/VLPSShareCaptureMgrSink.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSShareStatusProtocol.h"

// The unnamed third argument is dropped, neither logged nor passed on.
void VLPSShareCaptureMgrSink::OnShareCapturerStatusChanged(std::int32_t message, std::int32_t reason, std::int32_t) {
  VLSettingSinkLog("msg %d, reason %d", message, reason);
  VLPSPostUnfiltered<VLPSShareStatusProtocol>(
      [message, reason](auto& t) { t.psOnShareCapturerStatusChanged(message, reason); });
}

// The record is looked at only when there is one.
void VLPSShareCaptureMgrSink::OnWindowOutOfDevice(const ps::NVQ_MC_DATA_BLOCK_SHARE_WINDOW_OUT_OF_DEVICE* record) {
  if (!record) return;
  bool active = record->active != 0;
  VLSettingSinkLog("active = %d, window = %p", active ? 1 : 0,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(record->window)));
  // Listeners take a 32-bit window ID, so a wider value loses its upper bits here, while the log
  // above shows it before this cut.
  auto window = static_cast<std::uint32_t>(record->window);
  VLPSPostUnfiltered<VLPSShareStatusProtocol>(
      [window, active](auto& t) { t.psOnWindowOutOfDeviceWithWindowID(window, active); });
}

// The log keeps the raw number; listeners get true for any non-zero value, so 2 arrives as true.
void VLPSShareCaptureMgrSink::OnMacOverlayEnabled(std::int32_t value) {
  VLSettingSinkLog("enabled %d", value);
  VLPSPostUnfiltered<VLPSShareStatusProtocol>([value](auto& t) { t.psOnMacOverlayEnabled(value != 0); });
}
