/*
 * Connects filter removal to VLVirtualEffectsCopy: the ask-first flag and the removing function
 * come from its backend, the manager from the router.
 */
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVideoFilterItem.h"

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

using Removal = VLVirtualEffectsFilterRemoval<VLVECollectionItemVideoFilterModel>;

// An empty result is not the same as false: false means remove without asking, empty means there
// is no answer to act on.
std::optional<bool> Removal::askBeforeRemoving() {
  return VLVirtualEffectsCopy::backend().askBeforeRemovingAppFilter();
}

void Removal::setAskBeforeRemoving(bool ask) {
  VLVirtualEffectsCopy::backend().setAskBeforeRemovingAppFilter(ask);
}

// May be empty, so test it before calling. The arguments are the filter's type, then its index.
std::function<void(std::int32_t, std::int32_t)> Removal::remover() {
  return VLVirtualEffectsCopy::backend().appFilterRemover();
}

std::shared_ptr<IVLVirtualEffectsMgrBase> Removal::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

template class VLVirtualEffectsFilterTile<VLVECollectionItemVideoFilterModel>;
