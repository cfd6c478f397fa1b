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
template class VLVirtualEffectsVBSection<VLSTVirtualEffectsCollectionViewModel>;
template class VLVirtualEffectsCollectionViewModelBase<IVLSTVirtualEffectsMgr>;
template class VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBCategorySectionViewModel<VLSTVirtualEffectsCollectionViewModel>;
template class VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsSingleAvatarTileSection<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsUnloginAvatarViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBWebSettingViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVideoSettingViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTVirtualEffectsCopy>;
