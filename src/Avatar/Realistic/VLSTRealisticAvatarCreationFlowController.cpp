#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowController.h"

#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Avatar/VLRealisticAvatarBackend+Records.h"

void VLSTRealisticAvatarCreationFlowControllerTraits::save3DAvatarSetting(IVLSTVirtualEffectsMgr& manager,
                                                                          const VLRAAvatarSetting& setting) {
  auto record = vl_realistic::nativeOf<ps::PS3dAvatarConfig>(setting);
  manager.save3DAvatarSetting(&record);
}

std::string VLSTRealisticAvatarCreationFlowControllerTraits::saveImageWithImageRep(
    const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

template class VLRACreationFlowControllerBase<VLSTRealisticAvatarCreationFlowControllerTraits>;
