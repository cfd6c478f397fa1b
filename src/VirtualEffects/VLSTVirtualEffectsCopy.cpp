#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

#include "VirtualEffects/Model/VLSTVEServiceBackend.h"

VLVirtualEffectsBackend& VLSTVirtualEffectsCopy::backend() {
  static auto* backend = new VLSTVEServiceBackend;
  return *backend;
}
