/*
 * Forwards each control to the studio effect config of the shared service, so a change made here
 * shows to whoever uses that service.
 */
#include "ps/StudioEffectControls.h"

#include "ps/SimVideoStudioEffectConfig.h"
#include "ps/SimulatedService.h"

namespace {
ps::SimVideoStudioEffectConfig& config() { return ps::SimulatedService::shared().videoStudioEffectConfig(); }
}  // namespace

namespace ps_controls {
void setStudioEffectItems(std::int32_t kind, std::vector<ps::PSStudioEffectListItem> items) {
  config().setItems(kind, std::move(items));
}
void setStudioEffectDataReady(std::int32_t type, std::int32_t index, bool ready) {
  config().setDataReady(type, index, ready);
}
void finishStudioEffectDownload(ps::PSStudioEffectCategory category, std::int32_t type, std::int32_t index,
                                std::int32_t status) {
  // The config names a style by a struct, so type and index are packed first.
  ps::PSStudioEffectSingleConfig c;
  c.type = type;
  c.index = index;
  config().finishDownload(category, c, status);
}
}  // namespace ps_controls
