#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVideoFilterItem.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "ps/IPSContext.h"
#include "ps/IPSVideoFilterConfig.h"

// The settings service keeps the flag on its context and the filters on its
// filter configuration.
using Removal = VLVirtualEffectsFilterRemoval<VLSTVirtualEffectsCollectionItemVideoFilterModel>;

namespace {
std::shared_ptr<VLPSAppMgr> app() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }
}  // namespace

std::optional<bool> Removal::askBeforeRemoving() {
  auto manager = app();
  auto* context = manager ? manager->ipsContext() : nullptr;
  if (!context) return std::nullopt;
  return context->IsAskBeforeRemovingAppFilter() != 0;
}

void Removal::setAskBeforeRemoving(bool ask) {
  auto manager = app();
  if (auto* context = manager ? manager->ipsContext() : nullptr) context->SetAskBeforeRemovingAppFilter(ask);
}

std::function<void(std::int32_t, std::int32_t)> Removal::remover() {
  auto manager = app();
  auto* config = manager ? manager->ipsVideoFilterConfig() : nullptr;
  if (!config) return {};
  return [config](std::int32_t type, std::int32_t index) { config->RemoveVideoFilter({type, index}); };
}

std::shared_ptr<IVLVirtualEffectsMgrBase> Removal::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

template class VLVirtualEffectsFilterTile<VLSTVirtualEffectsCollectionItemVideoFilterModel>;
