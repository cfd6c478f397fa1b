#include "Base/VLSettingHelper.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Code that serves whichever process it runs in, not a copy class, asks here.
VLVirtualEffectsBackend& VLVirtualEffectsBackend::ofProcess() {
  return VLSettingHelper::isConfProcess() ? VLVirtualEffectsCopy::backend() : VLSTVirtualEffectsCopy::backend();
}
