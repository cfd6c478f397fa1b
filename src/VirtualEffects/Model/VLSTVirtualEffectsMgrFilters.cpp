#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"

// The settings service draws the filter and studio effects itself: the main
// copy only writes scene 1's settings, and the preview view is not used.

namespace {
constexpr ps::PSScene kScene = 1;
constexpr std::int32_t kReadOption = 0;

std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }
ps::IPSVideoFilterConfig* filterConfig() {
  auto app = appMgr();
  return app ? app->ipsVideoFilterConfig() : nullptr;
}
ps::IPSVideoStudioEffectConfig* studioConfig() {
  auto app = appMgr();
  return app ? app->ipsVideoStudioEffectConfig() : nullptr;
}
ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = appMgr();
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}
}  // namespace

void VLSTVirtualEffectsMgr::runMakeup(const std::shared_ptr<NSView>& view) {
  if (!mayRunMakeup()) return;
  auto* avatars = avatarConfig();
  if (avatars && avatars->NeedPromptBiometricDisclaimer() == 1 && checkPopFaceLegalAlertIfNeed()) return;
  effectiveCurrentSettingToView(view);
}

// Writing the stored list back makes the service apply it again.
void VLSTVirtualEffectsMgr::effectiveCurrentSettingToView(const std::shared_ptr<NSView>&) {
  VLSettingLogEmpty();
  auto* filters = filterConfig();
  if (!filters) {
    VLSettingLog("filterCfg == nil");
    return;
  }
  filters->SetAppliedVideoFilters(kScene, filters->GetAppliedVideoFilters(kScene, kReadOption));
}

void VLSTVirtualEffectsMgr::invalidateAllMakeup(const std::shared_ptr<NSView>&) {
  VLSettingLog("DisableAllVideoFilter");
  auto* filters = filterConfig();
  if (!filters) {
    VLSettingLog("filterCfg == nil");
    return;
  }
  filters->SetAppliedVideoFilters(kScene, {});
}

void VLSTVirtualEffectsMgr::resetFaceMakeupSetting() {
  VLSettingLogEmpty();
  if (auto* filters = filterConfig()) filters->SetAppliedVideoFilters(kScene, {});
}

// Without the configuration nothing is written, but the pages still reload.
void VLSTVirtualEffectsMgr::selectMakeupFilterWithType(std::int64_t type, std::int64_t index) {
  if (!couldSelectVideoFilter()) return;
  auto* filters = filterConfig();
  if (index < 0) {
    if (filters) filters->SetAppliedVideoFilters(kScene, {});
    return;
  }
  if (filters)
    filters->SetAppliedVideoFilters(kScene, {{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}});
  reloadDataIfNeed();
}

void VLSTVirtualEffectsMgr::makeApplyAllButtonChecked(bool checked) {
  auto* filters = filterConfig();
  if (!filters) {
    VLSettingLog("filterConfig == nil");
    return;
  }
  filters->SetVideoFilterPersist(kScene, checked);
  reloadDataIfNeed();
}

void VLSTVirtualEffectsMgr::invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>&, bool) {
  VLSettingLogEmpty();
  auto* studio = studioConfig();
  if (!studio) {
    VLSettingLog("seCfg == nil");
    return;
  }
  studio->SetStudioEffectConfig(kScene, {});
}

void VLSTVirtualEffectsMgr::resetStudioEffectSetting() {
  if (auto* studio = studioConfig()) studio->SetStudioEffectConfig(kScene, {});
}

VLVirtualEffectsMgrCore::AppliedFilter VLSTVirtualEffectsMgr::prepareAppliedFilter(std::int32_t type,
                                                                                   std::int32_t index) {
  auto* filters = filterConfig();
  std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel> model;
  for (std::int32_t i = 0, count = filters ? filters->GetVideoFilterCount() : 0; i < count && !model; ++i) {
    const auto* item = filters->GetVideoFilterAt(i);
    if (item && item->type == type && item->index == index)
      model = VLSTVirtualEffectsCollectionItemVideoFilterModel::initWithFaceMakeupItem(item);
  }
  if (!model) return AppliedFilter::Missing;
  if (model->dataReady()) return AppliedFilter::Ready;
  model->startDownloadData();
  return AppliedFilter::DownloadStarted;
}

// The main process counts only the answer 1.
std::optional<bool> VLSTVirtualEffectsMgr::needsBiometricConsent() {
  auto* avatars = avatarConfig();
  if (!avatars) return std::nullopt;
  return avatars->NeedPromptBiometricDisclaimer() == 1;
}

bool VLSTVirtualEffectsMgr::storeBiometricConsent(bool agreed) {
  auto* avatars = avatarConfig();
  if (!avatars) return false;
  agreed ? avatars->AgreeBiometricDisclaimer() : avatars->DisagreeBiometricDisclaimer();
  return true;
}

bool VLSTVirtualEffectsMgr::isAvatarSelectedForUse() {
  auto* avatars = avatarConfig();
  if (!avatars) return false;
  auto id = avatars->Get3dAvatarConfig(kScene, nullptr).avatarId;
  return id.type >= 1 && id.index >= 1;
}

bool VLSTVirtualEffectsMgr::isAutoApplyAvatarOn() {
  auto* avatars = avatarConfig();
  return avatars && avatars->IsAutoApply3dAvatar() == 1;
}
