#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"

#include "VirtualEffects/VLVirtualEffectsCopy.h"

VLVirtualEffectsBackend& VLVEStudioEffectsCopy::backend() { return VLVirtualEffectsCopy::backend(); }
