#pragma once

#include <memory>

#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterModel.h"

// Made once, in VLVECollectionItemVideoFilterModel.cpp.
extern template class VLVirtualEffectsFilterModel<VLVECollectionItemModel>;

// The meeting process's filter tile, over the conference video API's
// face-makeup data (records are BskFaceMakeupItem).
class VLVECollectionItemVideoFilterModel : public VLVirtualEffectsFilterModel<VLVECollectionItemModel> {
 public:
  // Nil for a null record.
  static std::shared_ptr<VLVECollectionItemVideoFilterModel> initWithFaceMakeupItem(const void* record);

 protected:
  std::optional<int> askBackend(Question question) const override;
  std::optional<std::vector<VLVEFilterID>> appliedFilters() const override;
  bool deepfakeDisabled() const override;
  bool hasBackendForDisable() const override;
  bool avatarOpened() const override;
};
