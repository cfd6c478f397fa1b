#pragma once

#include <memory>

#include "Foundation/VLClassName.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterSection.h"

// Made once, in VLVECollectionVideoFilterViewModel.cpp.
extern template class VLVirtualEffectsFilterSection<VLVECollectionViewModel, VLVECollectionItemVideoFilterModel,
                                                    IVLVirtualEffectsMgr, VLVirtualEffectsSwitchView>;

// The meeting process's Video Filters section, over the conference video
// API of the current session.
class VLVECollectionVideoFilterViewModel
    : public VLVirtualEffectsFilterSection<VLVECollectionViewModel, VLVECollectionItemVideoFilterModel,
                                           IVLVirtualEffectsMgr, VLVirtualEffectsSwitchView> {
 public:
  using VLVirtualEffectsFilterSection::VLVirtualEffectsFilterSection;
  static std::shared_ptr<VLVECollectionVideoFilterViewModel> initWithCollectionView(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return makeSection<VLVECollectionVideoFilterViewModel>(collectionView);
  }
  bool isVideoFilterSettingPersist() override;

 protected:
  std::vector<const void*> filterRecords() override;
  void writeFilterSetting(const std::vector<VLVEFilterID>& setting) override;
  void setFilterSettingPersist(bool persist) override;
  std::string tileClassName() const override { return VLClassName<VLVirtualEffectsCollectionViewVideoFilterItem>; }
  std::string switchClassName() const override { return VLClassName<VLVirtualEffectsSwitchView>; }
};
