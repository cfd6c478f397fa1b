#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "ps/IPSContext.h"

// The settings service keeps the flag on the default scene's context.
namespace {
constexpr int kReadAskFlag = 0;
ps::IPSContext* context() {
  auto manager = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return manager ? manager->ipsContext() : nullptr;
}
}  // namespace

std::optional<bool> VLSTVirtualEffectsCollectionViewVBItem::needConfirmDelete() {
  auto* c = context();
  if (!c) return std::nullopt;
  return c->NeedConfirmDeleteVB(VLPSSceneDefault, kReadAskFlag) != 0;
}

void VLSTVirtualEffectsCollectionViewVBItem::setNeedConfirmDelete(bool ask) {
  if (auto* c = context()) c->SetNeedConfirmDeleteVB(VLPSSceneDefault, ask);
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVirtualEffectsCollectionViewVBItem::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

std::shared_ptr<VLVirtualEffectsButton> VLSTVirtualEffectsCollectionViewVBItem::makeCloseButton(
    std::shared_ptr<NSImage> image, NSControl::Action action) const {
  return VLButton::vl_buttonWithImage<VLSTVirtualEffectsButton>(std::move(image), std::move(action));
}
