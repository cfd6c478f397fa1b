#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"

#include "Helper/VLSingleton.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVEConferenceBackend.h"

VLVirtualEffectsMgr::VLVirtualEffectsMgr() : VLVirtualEffectsMgrCore(std::make_unique<VLVEConferenceBackend>()) {}

std::shared_ptr<VLVirtualEffectsMgr> VLVirtualEffectsMgr::shared() { return VLSingleton<VLVirtualEffectsMgr>::shared(); }

void VLVirtualEffectsMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLVirtualEffectsMgr>(VLClass<VLVirtualEffectsMgr>{});
}

// The stand-alone window comes with the page; until then none is ever open.
void VLVirtualEffectsMgr::closeVirtualEffectsWindow() {}

bool VLVirtualEffectsMgr::isFaceMakeupLocked() { return switchOn(VLVEPolicySwitch::FiltersLocked); }
bool VLVirtualEffectsMgr::isPhotoGenerationAvatarEnabled() { return switchOn(VLVEPolicySwitch::PhotoGeneratedAvatar); }
