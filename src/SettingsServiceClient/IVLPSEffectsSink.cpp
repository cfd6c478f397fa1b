#include "SettingsServiceClient/IVLPSEffectsSink.h"

#include <atomic>

namespace {
// Filled as the module loads; read on the service's thread.
std::atomic<VLPSEffectsSinkSource> gSource{nullptr};
}  // namespace

void VLPSSetEffectsSinkSource(VLPSEffectsSinkSource source) { gSource.store(source); }

std::shared_ptr<IVLPSEffectsSink> VLPSEffectsSink() {
  auto source = gSource.load();
  return source ? source() : nullptr;
}
