/*
 * Binds the shared filter tile to the main process: the removal question, the remover and the
 * manager all come from the main backend or the router, and the tile template is then instantiated
 * for the main model.
 */
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVideoFilterItem.h"

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

using Removal = VLVirtualEffectsFilterRemoval<VLSTVirtualEffectsCollectionItemVideoFilterModel>;

// Written without template<> because Removal is a class already fully specialised for this model.
std::optional<bool> Removal::askBeforeRemoving() {
  return VLSTVirtualEffectsCopy::backend().askBeforeRemovingAppFilter();
}

void Removal::setAskBeforeRemoving(bool ask) {
  VLSTVirtualEffectsCopy::backend().setAskBeforeRemovingAppFilter(ask);
}

std::function<void(std::int32_t, std::int32_t)> Removal::remover() {
  return VLSTVirtualEffectsCopy::backend().appFilterRemover();
}

std::shared_ptr<IVLVirtualEffectsMgrBase> Removal::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

// Emits the tile's members for this model in this object file.
template class VLVirtualEffectsFilterTile<VLSTVirtualEffectsCollectionItemVideoFilterModel>;
