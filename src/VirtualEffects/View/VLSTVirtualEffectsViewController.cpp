/*
 * Connects the shared sectioned page to the main copy: its list classes, its first-use flag and
 * its help link.
 */
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

void VLSTPageSections::registerClasses(NSCollectionView& view) {
  // Registration has to come before the list makes its first item, header or footer, since it
  // builds them from the registered classes.
  VLSTVirtualEffectsCopy::PageItems::registerItems(view);
  VLSTVirtualEffectsCopy::PageHeaders::registerSupplementaryViews(view, NSCollectionElementKindSectionHeader);
  VLSTVirtualEffectsCopy::PageFooters::registerSupplementaryViews(view, NSCollectionElementKindSectionFooter);
}

std::optional<bool> VLSTPageSections::isGreenScreenQuestionDue() {
  return VLSTVirtualEffectsCopy::backend().isFirstUseFlagSet(kGreenScreenQuestionFlag);
}

// Uses the same flag as the query above; the two must stay paired.
void VLSTPageSections::clearGreenScreenQuestion() {
  VLSTVirtualEffectsCopy::backend().clearFirstUseFlag(kGreenScreenQuestionFlag);
}

std::string VLSTPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::videoFiltersURL(); }
