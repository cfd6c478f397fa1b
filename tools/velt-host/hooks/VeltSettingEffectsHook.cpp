/*
 * Asks the router for the effects manager under one protocol in the conference process and another
 * elsewhere, then downcasts it; the result is a non-owning pointer, null if the cast fails.
 */
#include "VeltSettingEffectsHook.h"

#include "Base/VLSettingHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

VLVirtualEffectsMgrCore* VeltSettingEffectsManager() {
  auto& router = VLRouterCenter::shared();
  IVLVirtualEffectsMgrBase* base =
      VLSettingHelper::isConfProcess()
          ? static_cast<IVLVirtualEffectsMgrBase*>(router.singletonForProtocol<IVLVirtualEffectsMgr>().get())
          : router.singletonForProtocol<IVLSTVirtualEffectsMgr>().get();
  return dynamic_cast<VLVirtualEffectsMgrCore*>(base);
}
