/*
 * Connects the main process's filter section to the settings backend: it lists the filter records
 * and reads or writes the chosen filters and the persist flag. No state is kept here, so the
 * manager, which writes through the same backend, and this section work on the same settings.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"

#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

std::vector<const void*> VLSTVirtualEffectsCollectionVideoFilterViewModel::filterRecords() {
  return VLSTVirtualEffectsCopy::backend().filterRecords();
}

// An empty list is a valid setting: the manager writes one when the selected index is negative.
void VLSTVirtualEffectsCollectionVideoFilterViewModel::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  VLSTVirtualEffectsCopy::backend().writeFilterSetting(setting);
}

bool VLSTVirtualEffectsCollectionVideoFilterViewModel::isVideoFilterSettingPersist() {
  return VLSTVirtualEffectsCopy::backend().filterSettingPersist();
}

void VLSTVirtualEffectsCollectionVideoFilterViewModel::setFilterSettingPersist(bool persist) {
  VLSTVirtualEffectsCopy::backend().setFilterSettingPersist(persist);
}

template class VLVirtualEffectsFilterSection<VLSTVirtualEffectsCollectionViewModel,
                                             VLSTVirtualEffectsCollectionItemVideoFilterModel, IVLSTVirtualEffectsMgr,
                                             VLSTVirtualEffectsSwitchView>;
