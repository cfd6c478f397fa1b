/*
 * Logs a share annotation change and broadcasts it unfiltered, so it is not limited to one scene.
 */
#include "SettingsServiceClient/VLPSShareAnnoMgrSink.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAnnotationStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"

void VLPSShareAnnoMgrSink::OnShareAnnotationStatusChanged(std::int32_t message, std::uint64_t data) {
  VLSettingSinkLog("msg %d, data %lu", message, static_cast<unsigned long>(data));
  // Listeners get the message alone; data goes no further than the log.
  VLPSPostUnfiltered<VLPSAnnotationStatusProtocol>([message](auto& t) { t.onShareAnnotationStatusChanged(message); });
}
