/*
 * Gives the shared background tile its main-process answers: the ask-before-delete setting goes
 * through the main copy's backend, and the manager comes from the router at each call.
 */
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

// An empty optional means the backend gave no answer; it is passed on, not turned into yes or no.
std::optional<bool> VLSTVirtualEffectsCollectionViewVBItem::needConfirmDelete() {
  return VLSTVirtualEffectsCopy::backend().needConfirmDeleteBackground();
}

void VLSTVirtualEffectsCollectionViewVBItem::setNeedConfirmDelete(bool ask) {
  VLSTVirtualEffectsCopy::backend().setNeedConfirmDeleteBackground(ask);
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVirtualEffectsCollectionViewVBItem::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

// The button is made as the main copy's class but returned as the base type.
std::shared_ptr<VLVirtualEffectsButton> VLSTVirtualEffectsCollectionViewVBItem::makeCloseButton(
    std::shared_ptr<NSImage> image, NSControl::Action action) const {
  return VLButton::vl_buttonWithImage<VLSTVirtualEffectsButton>(std::move(image), std::move(action));
}
