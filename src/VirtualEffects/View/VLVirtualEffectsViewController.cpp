#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "Egret/IBskConfContext.h"
#include "Egret/VLConfHelper.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"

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
  auto* context = VLConfHelper::getConfContext();
  if (!context) return std::nullopt;
  return context->IsFirstTimeFlagSet(kGreenScreenQuestionFlag) != 0;
}

void VLVEPageSections::clearGreenScreenQuestion() {
  if (auto* context = VLConfHelper::getConfContext()) context->ClearFirstTimeFlag(kGreenScreenQuestionFlag);
}

std::string VLVEPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::backgroundEffectsURL(); }

template class VLVirtualEffectsPageSections<VLVEPageSections>;
template class VLVirtualEffectsSectionedPage<VLVEPageSections, VLVESearchable>;
