#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

void VLVEPageSections::registerClasses(NSCollectionView& view) {
  VLVirtualEffectsCopy::PageItems::registerItems(view);
  VLVirtualEffectsCopy::PageHeaders::registerSupplementaryViews(view, NSCollectionElementKindSectionHeader);
  VLVirtualEffectsCopy::PageFooters::registerSupplementaryViews(view, NSCollectionElementKindSectionFooter);
}

std::optional<bool> VLVEPageSections::isGreenScreenQuestionDue() {
  return VLVirtualEffectsCopy::backend().isFirstUseFlagSet(kGreenScreenQuestionFlag);
}

void VLVEPageSections::clearGreenScreenQuestion() {
  VLVirtualEffectsCopy::backend().clearFirstUseFlag(kGreenScreenQuestionFlag);
}

std::string VLVEPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::backgroundEffectsURL(); }

// The copy's sections, made once here (their headers declare them extern).
template class VLStudioEffectItemModel<VLVEStudioEffectsCopy>;
template class VLStudioEffectColorItemModel<VLVEStudioEffectsCopy>;
template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectLipSection<VLVEStudioEffectsCopy>;
template class VLStudioEffectsGroup<VLVEStudioEffectsRows>;
