#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"

#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

VLVirtualEffectsBackend& VLSTStudioEffectsCopy::backend() { return VLSTVirtualEffectsCopy::backend(); }
