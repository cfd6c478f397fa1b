#pragma once

#include <memory>

#include "Foundation/VLClassName.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterSection.h"

// Made once, in VLSTVirtualEffectsCollectionVideoFilterViewModel.cpp.
extern template class VLVirtualEffectsFilterSection<VLSTVirtualEffectsCollectionViewModel,
                                                    VLSTVirtualEffectsCollectionItemVideoFilterModel,
                                                    IVLSTVirtualEffectsMgr, VLSTVirtualEffectsSwitchView>;

// The main process's Video Filters section, over the settings service's
// filter configuration of scene 1.
class VLSTVirtualEffectsCollectionVideoFilterViewModel
    : public VLVirtualEffectsFilterSection<VLSTVirtualEffectsCollectionViewModel,
                                           VLSTVirtualEffectsCollectionItemVideoFilterModel, IVLSTVirtualEffectsMgr,
                                           VLSTVirtualEffectsSwitchView> {
 public:
  using VLVirtualEffectsFilterSection::VLVirtualEffectsFilterSection;
  static std::shared_ptr<VLSTVirtualEffectsCollectionVideoFilterViewModel> initWithCollectionView(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return makeSection<VLSTVirtualEffectsCollectionVideoFilterViewModel>(collectionView);
  }
  bool isVideoFilterSettingPersist() override;

 protected:
  std::vector<const void*> filterRecords() override;
  void writeFilterSetting(const std::vector<VLVEFilterID>& setting) override;
  void setFilterSettingPersist(bool persist) override;
  std::string tileClassName() const override { return VLClassName<VLSTVirtualEffectsCollectionViewVideoFilterItem>; }
  std::string switchClassName() const override { return VLClassName<VLSTVirtualEffectsSwitchView>; }
};
