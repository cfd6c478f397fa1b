#pragma once

#include <cstdint>
#include <vector>

#include "ps/IPSVideoStudioEffectConfig.h"

// The simulated service's studio effects, for tests and velt-host.
namespace ps_controls {
// The styles of a kind (1 lip, 2 moustache, 3 eyebrows), in order.
void setStudioEffectItems(std::int32_t kind, std::vector<ps::PSStudioEffectListItem> items);
void setStudioEffectDataReady(std::int32_t type, std::int32_t index, bool ready);
// A style's download ends (status 1 puts its data on disk); the sinks hear
// OnStudioEffectDataDownloaded on the service thread.
void finishStudioEffectDownload(ps::PSStudioEffectCategory category, std::int32_t type, std::int32_t index,
                                std::int32_t status);
}  // namespace ps_controls
