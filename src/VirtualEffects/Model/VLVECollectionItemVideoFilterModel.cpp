/*
 * Turns an untyped face-makeup record of the conference API into a meeting-process filter tile.
 */
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"

#include "Egret/BskVideoEffects.h"

std::shared_ptr<VLVECollectionItemVideoFilterModel> VLVECollectionItemVideoFilterModel::initWithFaceMakeupItem(
    const void* record) {
  // A null record gives no tile, so callers must test the result before using it.
  if (!record) return nullptr;
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  auto model = std::make_shared<VLVECollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}
