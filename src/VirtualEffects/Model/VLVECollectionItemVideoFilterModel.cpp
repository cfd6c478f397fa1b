#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

std::shared_ptr<VLVECollectionItemVideoFilterModel> VLVECollectionItemVideoFilterModel::initWithFaceMakeupItem(
    const void* record) {
  if (!record) return nullptr;
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  auto model = std::make_shared<VLVECollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}

std::optional<int> VLVECollectionItemVideoFilterModel::askBackend(Question question) const {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return std::nullopt;
  auto [type, index] = filterID();
  switch (question) {
    case Question::Ready: return data->IsItemDataReady(type, index);
    case Question::NeedDownload: return data->NeedDownloadItem(type, index);
    case Question::Download: return data->DownloadItem(type, index);
  }
  return std::nullopt;
}

std::optional<std::vector<VLVEFilterID>> VLVECollectionItemVideoFilterModel::appliedFilters() const {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  std::vector<BskFaceMakeupID> ids;
  api->GetFaceMakeupSetting(ids);
  std::vector<VLVEFilterID> out;
  for (const auto& id : ids) out.emplace_back(id.type, id.index);
  return out;
}

bool VLVECollectionItemVideoFilterModel::deepfakeDisabled() const {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper && helper->isDeepfakeEffectsDisabled();
}

bool VLVECollectionItemVideoFilterModel::hasBackendForDisable() const { return VLVEConferenceBackend::videoApi(); }

bool VLVECollectionItemVideoFilterModel::avatarOpened() const {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  return manager && manager->is3DAvatarOpened();
}

template class VLVirtualEffectsFilterModel<VLVECollectionItemModel>;
