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
template class VLVirtualEffectsVBSection<VLVECollectionViewModel>;
template class VLVirtualEffectsCollectionViewModelBase<IVLVirtualEffectsMgr>;
template class VLVirtualEffectsStudioEffectsHeadViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBCategorySectionViewModel<VLVECollectionViewModel>;
template class VLVirtualEffectsStudioEffectsFooterViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsSingleAvatarTileSection<VLVirtualEffectsCopy>;
template class VLVirtualEffectsUnloginAvatarViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBWebSettingViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVideoSettingViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsPageSections<VLVEPageSections>;
template class VLVirtualEffectsSectionedPage<VLVirtualEffectsCopy>;
