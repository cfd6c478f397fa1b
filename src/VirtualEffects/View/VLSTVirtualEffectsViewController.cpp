#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

namespace {
constexpr const char* kItemClasses[] = {
    "VLSTVirtualEffectsCollectionViewVBItem",          "VLSTVirtualEffectsCollectionViewAvatarItem",
    "VLSTVirtualEffectsCollectionNavigateToWebSettingItem", "VLSTVirtualEffectsCollectionViewVideoFilterItem",
    "VLSTVirtualEffectsCollectionViewColorItem",       "VLSTVirtualEffectsCollectionViewStudioEffectItem",
    "VLSTVirtualEffectsCollectionViewNewVideoItem",    "VLSTVirtualEffectsCollectionViewUnloginAvatarItem",
    "VLSTVirtualEffectsCollectionViewAppearanceItem",  "VLSTVirtualEffectsCollectionViewBannerItem",
    "VLSTVirtualEffectsCollectionViewVBActionItem",
};
constexpr const char* kHeaderClasses[] = {"VLContentSupplementaryView", "VLSTVirtualEffectsCollectionVideoHeadView"};
constexpr const char* kFooterClasses[] = {"VLSTVirtualEffectsSwitchView", "VLSTVirtualEffectsStudioEffectOpacityView"};
}  // namespace

void VLSTPageSections::registerClasses(NSCollectionView& view) {
  for (const char* name : kItemClasses) view.registerClassForItemWithIdentifier(name, name);
  for (const char* name : kHeaderClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionHeader, name);
  for (const char* name : kFooterClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionFooter, name);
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
template class VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCollectionViewModel,
                                                          IVLSTVirtualEffectsMgr>;
template class VLVirtualEffectsVBCategorySectionViewModel<VLSTVirtualEffectsCollectionViewModel>;
template class VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCollectionViewModel,
                                                            VLSTVirtualEffectsCopy, VLSTVirtualEffectsSwitchView>;
template class VLVirtualEffectsSingleAvatarTileSection<VLSTVirtualEffectsCollectionViewModel>;
template class VLVirtualEffectsUnloginAvatarViewModel<VLSTVirtualEffectsCollectionViewModel, IVLSTVirtualEffectsMgr,
                                                      VLSTUnloginAvatarBackend>;
template class VLVirtualEffectsVBWebSettingViewModel<VLSTVirtualEffectsCollectionViewModel, IVLSTVirtualEffectsMgr,
                                                     VLSTVEServiceBackend,
                                                     VLSTVirtualEffectsCollectionNavigateToWebSettingItem>;
template class VLVirtualEffectsVideoSettingViewModel<VLSTVirtualEffectsCollectionViewModel,
                                                     VLSTVirtualEffectsCollectionViewNewVideoItem,
                                                     VLSTVirtualEffectsCollectionVideoHeadView>;
template class VLVirtualEffectsAppearanceViewModel<VLSTVirtualEffectsCollectionViewModel, IVLSTVirtualEffectsMgr,
                                                   VLSTVirtualEffectsCollectionViewAppearanceItem>;
template class VLStudioEffectItemModel<VLSTStudioEffectsBackend, VLSTVirtualEffectsCollectionItemModel>;
template class VLStudioEffectColorItemModel<VLSTStudioEffectsBackend>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
template class VLStudioEffectLipSection<VLSTStudioEffectsCopy>;
template class VLStudioEffectsGroup<VLSTStudioEffectsRows>;
template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable>;
