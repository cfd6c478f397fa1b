#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
constexpr const char* kItemClasses[] = {
    "VLVirtualEffectsCollectionViewVBItem",          "VLVirtualEffectsCollectionViewAvatarItem",
    "VLVECollectionNavigateToWebSettingItem",        "VLVirtualEffectsCollectionViewVideoFilterItem",
    "VLVECollectionViewColorItem",                   "VLVirtualEffectsCollectionViewStudioEffectItem",
    "VLVECollectionViewNewVideoItem",                "VLVECollectionViewUnloginAvatarItem",
    "VLVECollectionViewAppearanceItem",              "VLVECollectionViewBannerItem",
    "VLVECollectionViewVBActionItem",
};
constexpr const char* kHeaderClasses[] = {"VLContentSupplementaryView", "VLVECollectionVideoHeadView"};
constexpr const char* kFooterClasses[] = {"VLVirtualEffectsSwitchView", "VLVEStudioEffectOpacityView"};
}  // namespace

void VLVEPageSections::registerClasses(NSCollectionView& view) {
  for (const char* name : kItemClasses) view.registerClassForItemWithIdentifier(name, name);
  for (const char* name : kHeaderClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionHeader, name);
  for (const char* name : kFooterClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionFooter, name);
}

std::optional<bool> VLVEPageSections::isGreenScreenQuestionDue() {
  return VLVirtualEffectsCopy::backend().isFirstUseFlagSet(kGreenScreenQuestionFlag);
}

void VLVEPageSections::clearGreenScreenQuestion() {
  VLVirtualEffectsCopy::backend().clearFirstUseFlag(kGreenScreenQuestionFlag);
}

std::string VLVEPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::backgroundEffectsURL(); }

template class VLVirtualEffectsPageSections<VLVEPageSections>;
template class VLVirtualEffectsSectionedPage<VLVEPageSections, VLVESearchable>;
