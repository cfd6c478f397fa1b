#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"

#include "Helper/VLSettingHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"

void VLCloseVirtualEffectsWindowOfProcess() {
  auto& router = VLRouterCenter::shared();
  if (VLSettingHelper::isConfProcess()) {
    if (auto effects = router.singletonForProtocol<IVLVirtualEffectsMgr>()) effects->closeVirtualEffectsWindow();
  } else if (auto effects = router.singletonForProtocol<IVLSTVirtualEffectsMgr>()) {
    effects->closeVirtualEffectsWindow();
  }
}
