/*
 * Passes a close request to the effects manager that the router returns for the current process,
 * and does nothing when there is none.
 */
#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"

#include "Base/VLSettingHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

void VLCloseVirtualEffectsWindowOfProcess() {
  auto& router = VLRouterCenter::shared();
  // A conference process without its manager stops here; it does not fall back to the other one.
  if (VLSettingHelper::isConfProcess()) {
    if (auto effects = router.singletonForProtocol<IVLVirtualEffectsMgr>()) effects->closeVirtualEffectsWindow();
  } else if (auto effects = router.singletonForProtocol<IVLSTVirtualEffectsMgr>()) {
    effects->closeVirtualEffectsWindow();
  }
}
