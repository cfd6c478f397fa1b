// The main process's filters and consent: the settings service's filter,
// studio-effect and 3D-avatar configurations of scene 1. The service draws
// filters and studio effects itself, so a preview's view is not used: the
// settings are written.

#include <vector>

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "ps/IPSContext.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;
// Passed as the last argument of the scene's read calls for filters and persistence; the matching
// write calls take no such argument.
constexpr std::int32_t kReadOption = 0;

std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }
// Null when the app manager or its filter configuration is missing. Each caller below handles that
// case before using the pointer.
ps::IPSVideoFilterConfig* filterConfig() {
  auto app = appMgr();
  return app ? app->ipsVideoFilterConfig() : nullptr;
}
// The direct route, used to clear the studio effects; the persistence switch goes through
// agentStudioConfig() instead.
ps::IPSVideoStudioEffectConfig* studioConfig() {
  auto app = appMgr();
  return app ? app->ipsVideoStudioEffectConfig() : nullptr;
}
// The footer's switch reads the studio configuration of the video agent's
// configuration.
ps::IPSVideoStudioEffectConfig* agentStudioConfig() {
  auto app = appMgr();
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  auto* video = agent ? agent->GetVideoConfig() : nullptr;
  return video ? video->GetVideoStudioEffectConfig() : nullptr;
}
ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = appMgr();
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}
}  // namespace

// The view is ignored because the rotation is applied to the default video device, not to a single
// preview.
void VLSTVEServiceBackend::reflectRotate(const std::shared_ptr<NSView>&, const vl_log::FunctionField& log) {
  auto app = appMgr();
  auto videoMgr = app ? app->videoMgr() : nullptr;
  if (!videoMgr) {
    VLSettingLogIn(log, "[VLSTVirtualEffectsMgr] videoMgr is nil");
    return;
  }
  // The rotation happens inside the log arguments, so removing this log line would also remove the
  // rotation.
  VLSettingLogIn(log, "[VLSTVirtualEffectsMgr] reflectRotate applied: %d",
                 videoMgr->applyRotationToDefaultVideoDevice() ? 1 : 0);
}

// The main process counts only the answer 1.
std::optional<bool> VLSTVEServiceBackend::needsBiometricConsent() {
  auto* avatars = avatarConfig();
  if (!avatars) return std::nullopt;
  // An answer such as -1 or 2 becomes false, whereas a missing configuration stays nullopt.
  // Callers can thus tell "no prompt needed" from "could not ask".
  return avatars->NeedPromptBiometricDisclaimer() == 1;
}

// The result tells whether there was a configuration to hand the answer to, not whether the
// service managed to store it.
bool VLSTVEServiceBackend::storeBiometricConsent(bool agreed) {
  auto* avatars = avatarConfig();
  if (!avatars) return false;
  agreed ? avatars->AgreeBiometricDisclaimer() : avatars->DisagreeBiometricDisclaimer();
  return true;
}

bool VLSTVEServiceBackend::isAvatarSelectedForUse() {
  auto* avatars = avatarConfig();
  if (!avatars) return false;
  auto id = avatars->Get3dAvatarConfig(kScene, nullptr).avatarId;
  // An avatar counts as selected only when both parts of its id are at least 1; {-1, -1}, the id
  // written to clear a selection, therefore gives false.
  return id.type >= 1 && id.index >= 1;
}

bool VLSTVEServiceBackend::isAutoApplyAvatarOn() {
  auto* avatars = avatarConfig();
  // As with the consent question, only the answer 1 means on.
  return avatars && avatars->IsAutoApply3dAvatar() == 1;
}

// The manager reads the policy switch.
bool VLSTVEServiceBackend::isDeepfakeEffectsDisabled() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isDeepfakeEffectsDisabled();
}

// Without the configuration nothing is applied: the None tile is effective.
std::optional<std::vector<VLVEFilterID>> VLSTVEServiceBackend::storedFilters() {
  // Stays empty without a configuration and is still returned as a value, so this method does not
  // give nullopt. The entries keep the order in which the service lists them.
  std::vector<VLVEFilterID> out;
  if (auto* config = filterConfig())
    for (const auto& f : config->GetAppliedVideoFilters(kScene, kReadOption)) out.emplace_back(f.type, f.index);
  return out;
}

bool VLSTVEServiceBackend::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  auto* config = filterConfig();
  if (!config) return false;
  // The call below takes the complete list, not a change to it, so a filter left out of the
  // setting is dropped and an empty setting removes them all.
  std::vector<ps::PSVideoFilterSingleConfig> filters;
  for (const auto& [type, index] : setting) filters.push_back({type, index});
  config->SetAppliedVideoFilters(kScene, filters);
  return true;
}

bool VLSTVEServiceBackend::filterSettingPersist() {
  auto* config = filterConfig();
  // Any nonzero answer counts as persistent, unlike the consent question above, which accepts only
  // 1.
  return config && config->IsVideoFilterPersist(kScene, kReadOption) != 0;
}

bool VLSTVEServiceBackend::setFilterSettingPersist(bool persist) {
  auto* config = filterConfig();
  if (!config) return false;
  config->SetVideoFilterPersist(kScene, persist);
  return true;
}

std::vector<const void*> VLSTVEServiceBackend::filterRecords() {
  std::vector<const void*> records;
  auto* config = filterConfig();
  if (!config) return records;
  // Null records are skipped, so positions in the result need not match the service's indexes.
  // With a count of 3 and a null at index 1, the result has two records and its second one is the
  // service's index 2.
  for (std::int32_t i = 0, count = config->GetVideoFilterCount(); i < count; ++i)
    if (const auto* record = config->GetVideoFilterAt(i)) records.push_back(record);
  return records;
}

// The service has no look-up by kind and index: the first match of a scan.
const void* VLSTVEServiceBackend::filterRecord(std::int32_t type, std::int32_t index) {
  auto* config = filterConfig();
  // Without a configuration the count is 0, so the loop ends before the null pointer could be
  // used.
  for (std::int32_t i = 0, count = config ? config->GetVideoFilterCount() : 0; i < count; ++i) {
    const auto* item = config->GetVideoFilterAt(i);
    if (item && item->type == type && item->index == index) return item;
  }
  return nullptr;
}

std::optional<int> VLSTVEServiceBackend::askFilterData(VLVEDataQuestion question, std::int32_t type,
                                                       std::int32_t index) {
  auto* config = filterConfig();
  if (!config) return std::nullopt;
  ps::PSVideoFilterSingleConfig filter{type, index};
  // There is no default label, so the return after the switch covers any value outside the three
  // questions.
  switch (question) {
    case VLVEDataQuestion::Ready:
      return config->IsVideoFilterReady(filter);
    case VLVEDataQuestion::Downloading:
      return config->NeedDownloadVideoFilter(filter);
    case VLVEDataQuestion::Download:
      return config->DownloadVideoFilter(filter);
  }
  return std::nullopt;
}

// Consent is the 3D-avatar configuration's one question.
std::optional<bool> VLSTVEServiceBackend::storedFiltersNeedConsent() { return needsBiometricConsent(); }

// Writing the stored list back makes the service apply it again.
void VLSTVEServiceBackend::applyFilterSettingToView(const std::shared_ptr<NSView>&, const vl_log::FunctionField& log) {
  auto* filters = filterConfig();
  if (!filters) {
    VLSettingLogIn(log, "filterCfg == nil");
    return;
  }
  filters->SetAppliedVideoFilters(kScene, filters->GetAppliedVideoFilters(kScene, kReadOption));
}

// The empty list goes into the stored setting itself, not just into the picture, so a caller who
// wants the filters back has to keep a copy of them first.
void VLSTVEServiceBackend::disableFiltersOnView(const std::shared_ptr<NSView>&, const vl_log::FunctionField& log) {
  VLSettingLogIn(log, "DisableAllVideoFilter");
  auto* filters = filterConfig();
  if (!filters) {
    VLSettingLogIn(log, "filterCfg == nil");
    return;
  }
  filters->SetAppliedVideoFilters(kScene, {});
}

// Makes the same write as disableFiltersOnView() but logs nothing, even when the configuration is
// missing.
void VLSTVEServiceBackend::clearFilterSetting() {
  if (auto* filters = filterConfig()) filters->SetAppliedVideoFilters(kScene, {});
}

// The service keeps the flag on its context and the filters on its filter
// configuration.
std::optional<bool> VLSTVEServiceBackend::askBeforeRemovingAppFilter() {
  auto manager = appMgr();
  auto* context = manager ? manager->ipsContext() : nullptr;
  // With no context the flag is unknown, and nullopt leaves the choice of a default to the caller.
  if (!context) return std::nullopt;
  return context->IsAskBeforeRemovingAppFilter() != 0;
}

void VLSTVEServiceBackend::setAskBeforeRemovingAppFilter(bool ask) {
  auto manager = appMgr();
  if (auto* context = manager ? manager->ipsContext() : nullptr) context->SetAskBeforeRemovingAppFilter(ask);
}

// Returns an empty function when there is no configuration. Callers must test it before use, since
// calling an empty std::function throws std::bad_function_call.
std::function<void(std::int32_t, std::int32_t)> VLSTVEServiceBackend::appFilterRemover() {
  auto manager = appMgr();
  auto* config = manager ? manager->ipsVideoFilterConfig() : nullptr;
  if (!config) return {};
  return [config](std::int32_t type, std::int32_t index) { config->RemoveVideoFilter({type, index}); };
}

// The service draws the stored studio effects itself; the user's consent is
// asked for filters only.
std::optional<bool> VLSTVEServiceBackend::hasStoredStudioEffect() { return false; }
void VLSTVEServiceBackend::applyStudioEffectsToView(const std::shared_ptr<NSView>&, const vl_log::FunctionField&) {}

// Neither the view nor the flag is used. The empty map replaces the whole studio setting, so lip,
// moustache and eyebrows are cleared together.
void VLSTVEServiceBackend::removeStudioEffectsFromView(const std::shared_ptr<NSView>&, bool,
                                                       const vl_log::FunctionField& log) {
  auto* studio = studioConfig();
  if (!studio) {
    VLSettingLogIn(log, "seCfg == nil");
    return;
  }
  studio->SetStudioEffectConfig(kScene, {});
}

// Writes the same empty map as removeStudioEffectsFromView(), but a missing configuration passes
// without a log line.
void VLSTVEServiceBackend::clearStudioEffectSetting() {
  if (auto* studio = studioConfig()) studio->SetStudioEffectConfig(kScene, {});
}

bool VLSTVEServiceBackend::studioSettingPersist() {
  auto* config = agentStudioConfig();
  return config && config->IsStudioEffectSettingPersist(kScene, kReadOption) != 0;
}

// Uses the same agent route as studioSettingPersist(), so that the switch is read from where it
// was written.
void VLSTVEServiceBackend::setStudioSettingPersist(bool persist) {
  if (auto* config = agentStudioConfig()) config->SetStudioEffectSettingPersist(kScene, persist);
}
