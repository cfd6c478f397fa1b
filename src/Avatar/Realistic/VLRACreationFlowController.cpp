/*
 * Gives the meeting flow its two save calls and instantiates the flow template. One converts the
 * avatar setting to a native record for the effects manager; the other has VLHumanAvatarMgr save
 * the bitmap.
 */
#include "Avatar/Realistic/VLRACreationFlowController.h"

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/VLRealisticAvatarBackend+Records.h"

void VLRACreationFlowControllerTraits::save3DAvatarSetting(IVLVirtualEffectsMgr& manager,
                                                           const VLRAAvatarSetting& setting) {
  auto record = vl_realistic::nativeOf<Bsk3DAvatarSetting>(setting);
  manager.save3DAvatarSetting(&record);
}

std::string VLRACreationFlowControllerTraits::saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

template class VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits>;
