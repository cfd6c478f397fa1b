/*
 * Emits the member code of the studio-effect templates for one policy struct, and forwards that
 * policy's backend lookup to VLVirtualEffectsCopy. An extern template declaration added to the
 * header needs its matching definition here, or uses of its members can fail to link.
 */
#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"

#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"

VLVirtualEffectsBackend& VLVEStudioEffectsCopy::backend() { return VLVirtualEffectsCopy::backend(); }

// The copy's studio rows, made once here (the headers declare them extern).
template class VLStudioEffectItemModel<VLVEStudioEffectsCopy>;
template class VLStudioEffectColorItemModel<VLVEStudioEffectsCopy>;
template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectLipSection<VLVEStudioEffectsCopy>;
// Takes the struct of row aliases, not the policy struct the others take.
template class VLStudioEffectsGroup<VLVEStudioEffectsRows>;
