#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kPrepareOption = 0;
constexpr std::int32_t kFilterList = 1;
constexpr std::int32_t kPersistOption = 0;
}  // namespace

std::shared_ptr<VLConfSession> VLVECollectionVideoFilterViewModel::confSession() const {
  return VLConfSession::currentSession();
}

// Only with a conference context.
std::vector<const void*> VLVECollectionVideoFilterViewModel::filterRecords() {
  std::vector<const void*> records;
  auto* api = VLConfHelper::getConfContext() ? VLVEConferenceBackend::videoApi() : nullptr;
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return records;
  data->Prepare(kPrepareOption);
  for (std::int32_t i = 0, count = data->GetItemCount(kFilterList); i < count; ++i)
    if (const auto* record = data->GetItemAt(kFilterList, i)) records.push_back(record);
  return records;
}

void VLVECollectionVideoFilterViewModel::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return;
  std::vector<BskFaceMakeupID> ids;
  for (const auto& [type, index] : setting) ids.push_back({type, index});
  api->SetFaceMakeupSetting(ids);
}

bool VLVECollectionVideoFilterViewModel::isVideoFilterSettingPersist() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api && api->IsFaceMakeupSettingPersist(kPersistOption) != 0;
}

void VLVECollectionVideoFilterViewModel::setFilterSettingPersist(bool persist) {
  if (auto* api = VLVEConferenceBackend::videoApi()) api->SetFaceMakeupSettingPersist(persist);
}

template class VLVirtualEffectsFilterSection<VLVECollectionViewModel, VLVECollectionItemVideoFilterModel,
                                             IVLVirtualEffectsMgr, VLVirtualEffectsSwitchView>;
