#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel>
VLSTVirtualEffectsCollectionItemVideoFilterModel::initWithFaceMakeupItem(const void* record) {
  if (!record) return nullptr;
  const auto& item = *static_cast<const ps::PSVideoFilterItem*>(record);
  auto model = std::make_shared<VLSTVirtualEffectsCollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}

std::optional<int> VLSTVirtualEffectsCollectionItemVideoFilterModel::askBackend(Question question) const {
  auto [type, index] = filterID();
  return VLSTVirtualEffectsCopy::backend().askFilterData(question, type, index);
}

std::optional<std::vector<VLVEFilterID>> VLSTVirtualEffectsCollectionItemVideoFilterModel::appliedFilters() const {
  return VLSTVirtualEffectsCopy::backend().storedFilters();
}

bool VLSTVirtualEffectsCollectionItemVideoFilterModel::deepfakeDisabled() const {
  return VLSTVirtualEffectsCopy::backend().isDeepfakeEffectsDisabled();
}

bool VLSTVirtualEffectsCollectionItemVideoFilterModel::avatarOpened() const {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->is3DAvatarOpened();
}

template class VLVirtualEffectsFilterModel<VLSTVirtualEffectsCollectionItemModel>;
