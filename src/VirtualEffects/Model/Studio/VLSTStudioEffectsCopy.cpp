/*
 * Instantiates the studio-effect templates for the main process, so their member code is emitted
 * in this translation unit, and forwards backend() to the main pack. A template on the header's
 * extern list needs its matching definition here, or files that rely on the list fail to link.
 */
#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"

#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"

VLVirtualEffectsBackend& VLSTStudioEffectsCopy::backend() { return VLSTVirtualEffectsCopy::backend(); }

// The copy's studio rows, made once here (the headers declare them extern).
template class VLStudioEffectItemModel<VLSTStudioEffectsCopy>;
template class VLStudioEffectColorItemModel<VLSTStudioEffectsCopy>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectLipSection<VLSTStudioEffectsCopy>;
template class VLStudioEffectsGroup<VLSTStudioEffectsRows>;
