/*
 * Passes both filter callbacks straight to the effects adapter, giving it the address of the
 * service's config in place of the reference.
 */
#include "SettingsServiceClient/VLPSVideoFilterConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"

void VLPSVideoFilterConfigSink::OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig& filter,
                                                       std::int32_t status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnFilterDataDownloaded(&filter, status); });
}

void VLPSVideoFilterConfigSink::OnFilterListChanged() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnFilterListChanged(); });
}
