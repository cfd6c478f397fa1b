#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"

#include "Egret/BskVideoEffects.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

std::shared_ptr<VLVECollectionItemVideoFilterModel> VLVECollectionItemVideoFilterModel::initWithFaceMakeupItem(
    const void* record) {
  if (!record) return nullptr;
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  auto model = std::make_shared<VLVECollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}

std::optional<int> VLVECollectionItemVideoFilterModel::askBackend(Question question) const {
  auto [type, index] = filterID();
  return VLVirtualEffectsCopy::backend().askFilterData(question, type, index);
}

std::optional<std::vector<VLVEFilterID>> VLVECollectionItemVideoFilterModel::appliedFilters() const {
  return VLVirtualEffectsCopy::backend().storedFilters();
}

bool VLVECollectionItemVideoFilterModel::deepfakeDisabled() const {
  return VLVirtualEffectsCopy::backend().isDeepfakeEffectsDisabled();
}

bool VLVECollectionItemVideoFilterModel::hasBackendForDisable() const {
  return VLVirtualEffectsCopy::backend().hasVideoInterface();
}

bool VLVECollectionItemVideoFilterModel::avatarOpened() const {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  return manager && manager->is3DAvatarOpened();
}

template class VLVirtualEffectsFilterModel<VLVECollectionItemModel>;
