#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

#include "AppKit/NSCollectionView.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "ps/IPSContext.h"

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

ps::IPSContext* settingsContext() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsContext() : nullptr;
}
}  // namespace

void VLSTPageSections::registerClasses(NSCollectionView& view) {
  for (const char* name : kItemClasses) view.registerClassForItemWithIdentifier(name, name);
  for (const char* name : kHeaderClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionHeader, name);
  for (const char* name : kFooterClasses)
    view.registerClassForSupplementaryViewOfKind(name, NSCollectionElementKindSectionFooter, name);
}

std::optional<bool> VLSTPageSections::isGreenScreenQuestionDue() {
  auto* context = settingsContext();
  if (!context) return std::nullopt;
  return context->TestUserFlag(kGreenScreenQuestionFlag) == 1;
}

void VLSTPageSections::clearGreenScreenQuestion() {
  if (auto* context = settingsContext()) context->SetUserFlag(kGreenScreenQuestionFlag, false);
}

std::string VLSTPageSections::filterLearnMoreURL() { return VLVirtualEffectsHelpLinks::videoFiltersURL(); }

template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable>;
