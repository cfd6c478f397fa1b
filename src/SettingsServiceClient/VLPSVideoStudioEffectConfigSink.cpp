/*
 * Passes a finished studio-effect download on to the effects adapter, with category and status
 * unchanged and the config as the address of the service's object.
 */
#include "SettingsServiceClient/VLPSVideoStudioEffectConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"

void VLPSVideoStudioEffectConfigSink::OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category,
                                                                   const ps::PSStudioEffectSingleConfig& config,
                                                                   std::int32_t status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnStudioEffectDataDownloaded(category, &config, status); });
}
