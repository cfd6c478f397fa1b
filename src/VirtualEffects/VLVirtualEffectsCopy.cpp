#include "VirtualEffects/VLVirtualEffectsCopy.h"

#include "VirtualEffects/Common/VLVEConferenceBackend.h"

VLVirtualEffectsBackend& VLVirtualEffectsCopy::backend() {
  static auto* backend = new VLVEConferenceBackend;
  return *backend;
}
