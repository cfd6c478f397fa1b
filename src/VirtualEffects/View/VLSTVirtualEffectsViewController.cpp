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

template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable>;
