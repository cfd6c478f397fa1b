#pragma once

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

// The effects manager of one copy, as the router holds it: the main
// process's when main is true, else the meeting process's.
inline VLVirtualEffectsMgrCore& effectsManagerOfCopy(bool main) {
  auto& router = VLRouterCenter::shared();
  IVLVirtualEffectsMgrBase* base =
      main ? static_cast<IVLVirtualEffectsMgrBase*>(router.singletonForProtocol<IVLSTVirtualEffectsMgr>().get())
           : router.singletonForProtocol<IVLVirtualEffectsMgr>().get();
  return *dynamic_cast<VLVirtualEffectsMgrCore*>(base);
}
