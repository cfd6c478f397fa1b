/*
 * Turns an untyped filter record of the settings service into a main-process filter tile.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"

std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel>
VLSTVirtualEffectsCollectionItemVideoFilterModel::initWithFaceMakeupItem(const void* record) {
  // Testing before the cast lets a failed record lookup be passed straight in.
  if (!record) return nullptr;
  const auto& item = *static_cast<const ps::PSVideoFilterItem*>(record);
  auto model = std::make_shared<VLSTVirtualEffectsCollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}
