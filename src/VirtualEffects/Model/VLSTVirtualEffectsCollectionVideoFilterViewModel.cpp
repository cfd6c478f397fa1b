#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSVideoFilterConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;
constexpr std::int32_t kReadOption = 0;

ps::IPSVideoFilterConfig* filterConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideoFilterConfig() : nullptr;
}
}  // namespace

std::vector<const void*> VLSTVirtualEffectsCollectionVideoFilterViewModel::filterRecords() {
  std::vector<const void*> records;
  auto* config = filterConfig();
  if (!config) return records;
  for (std::int32_t i = 0, count = config->GetVideoFilterCount(); i < count; ++i)
    if (const auto* record = config->GetVideoFilterAt(i)) records.push_back(record);
  return records;
}

void VLSTVirtualEffectsCollectionVideoFilterViewModel::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  auto* config = filterConfig();
  if (!config) return;
  std::vector<ps::PSVideoFilterSingleConfig> filters;
  for (const auto& [type, index] : setting) filters.push_back({type, index});
  config->SetAppliedVideoFilters(kScene, filters);
}

bool VLSTVirtualEffectsCollectionVideoFilterViewModel::isVideoFilterSettingPersist() {
  auto* config = filterConfig();
  return config && config->IsVideoFilterPersist(kScene, kReadOption) != 0;
}

void VLSTVirtualEffectsCollectionVideoFilterViewModel::setFilterSettingPersist(bool persist) {
  if (auto* config = filterConfig()) config->SetVideoFilterPersist(kScene, persist);
}

template class VLVirtualEffectsFilterSection<VLSTVirtualEffectsCollectionViewModel,
                                             VLSTVirtualEffectsCollectionItemVideoFilterModel, IVLSTVirtualEffectsMgr,
                                             VLSTVirtualEffectsSwitchView>;
