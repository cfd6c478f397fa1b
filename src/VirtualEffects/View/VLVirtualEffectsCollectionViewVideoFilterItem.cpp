#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVideoFilterItem.h"

#include "Egret/IBskVideoAPI.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"

// The meeting keeps the flag and the filters on its video interface.
using Removal = VLVirtualEffectsFilterRemoval<VLVECollectionItemVideoFilterModel>;

std::optional<bool> Removal::askBeforeRemoving() {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  return api->IsAskBeforeRemovingAppFilter() != 0;
}

void Removal::setAskBeforeRemoving(bool ask) {
  if (auto* api = VLVEConferenceBackend::videoApi()) api->SetAskBeforeRemovingAppFilter(ask);
}

std::function<void(std::int32_t, std::int32_t)> Removal::remover() {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return {};
  return [data](std::int32_t type, std::int32_t index) { data->RemoveItem(type, index); };
}

std::shared_ptr<IVLVirtualEffectsMgrBase> Removal::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

template class VLVirtualEffectsFilterTile<VLVECollectionItemVideoFilterModel>;
