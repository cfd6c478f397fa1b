#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

void VLSTPageSections::registerClasses(NSCollectionView& view) {
  VLSTVirtualEffectsCopy::PageItems::registerItems(view);
  VLSTVirtualEffectsCopy::PageHeaders::registerSupplementaryViews(view, NSCollectionElementKindSectionHeader);
  VLSTVirtualEffectsCopy::PageFooters::registerSupplementaryViews(view, NSCollectionElementKindSectionFooter);
}

std::optional<bool> VLSTPageSections::isGreenScreenQuestionDue() {
  return VLSTVirtualEffectsCopy::backend().isFirstUseFlagSet(kGreenScreenQuestionFlag);
}

void VLSTPageSections::clearGreenScreenQuestion() {
  VLSTVirtualEffectsCopy::backend().clearFirstUseFlag(kGreenScreenQuestionFlag);
}

std::string VLSTPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::videoFiltersURL(); }

// The copy's sections, made once here (their headers declare them extern).
template class VLStudioEffectItemModel<VLSTStudioEffectsCopy>;
template class VLStudioEffectColorItemModel<VLSTStudioEffectsCopy>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectLipSection<VLSTStudioEffectsCopy>;
template class VLStudioEffectsGroup<VLSTStudioEffectsRows>;
