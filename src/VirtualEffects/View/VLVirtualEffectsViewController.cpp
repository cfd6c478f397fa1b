/*
 * Ties the sections to this copy's registries, backend and help links; each function forwards and
 * keeps no state.
 */
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// The collection view needs these classes registered before it is asked to make items, headers or
// footers.
void VLVEPageSections::registerClasses(NSCollectionView& view) {
  VLVirtualEffectsCopy::PageItems::registerItems(view);
  VLVirtualEffectsCopy::PageHeaders::registerSupplementaryViews(view, NSCollectionElementKindSectionHeader);
  VLVirtualEffectsCopy::PageFooters::registerSupplementaryViews(view, NSCollectionElementKindSectionFooter);
}

std::optional<bool> VLVEPageSections::isGreenScreenQuestionDue() {
  return VLVirtualEffectsCopy::backend().isFirstUseFlagSet(kGreenScreenQuestionFlag);
}

// Clears the same flag isGreenScreenQuestionDue reads, so the two must keep using one constant.
void VLVEPageSections::clearGreenScreenQuestion() {
  VLVirtualEffectsCopy::backend().clearFirstUseFlag(kGreenScreenQuestionFlag);
}

std::string VLVEPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::backgroundEffectsURL(); }
