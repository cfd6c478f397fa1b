#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"

#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

std::vector<const void*> VLVECollectionVideoFilterViewModel::filterRecords() {
  return VLVirtualEffectsCopy::backend().filterRecords();
}

void VLVECollectionVideoFilterViewModel::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  VLVirtualEffectsCopy::backend().writeFilterSetting(setting);
}

bool VLVECollectionVideoFilterViewModel::isVideoFilterSettingPersist() {
  return VLVirtualEffectsCopy::backend().filterSettingPersist();
}

void VLVECollectionVideoFilterViewModel::setFilterSettingPersist(bool persist) {
  VLVirtualEffectsCopy::backend().setFilterSettingPersist(persist);
}

template class VLVirtualEffectsFilterSection<VLVECollectionViewModel, VLVECollectionItemVideoFilterModel,
                                             IVLVirtualEffectsMgr, VLVirtualEffectsSwitchView>;
