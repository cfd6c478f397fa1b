#pragma once

#include <memory>

#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterModel.h"
#include "ps/PSTypes.h"

// Made once, in VLSTVirtualEffectsCollectionItemVideoFilterModel.cpp.
extern template class VLVirtualEffectsFilterModel<VLSTVirtualEffectsCollectionItemModel>;

// The main process's filter tile, over the settings service's filter
// configuration of scene 1 (records are ps::PSVideoFilterItem).
class VLSTVirtualEffectsCollectionItemVideoFilterModel
    : public VLVirtualEffectsFilterModel<VLSTVirtualEffectsCollectionItemModel> {
 public:
  // Nil for a null record.
  static std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel> initWithFaceMakeupItem(const void* record);
  ps::PSVideoFilterSingleConfig psFilterSingleConfig() const { return {filterID().first, filterID().second}; }

 protected:
  std::optional<int> askBackend(Question question) const override;
  std::optional<std::vector<VLVEFilterID>> appliedFilters() const override;
  bool deepfakeDisabled() const override;
  bool hasBackendForDisable() const override { return true; }
  bool avatarOpened() const override;
};
