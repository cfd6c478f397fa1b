#include "SettingsServiceClient/VLPSAvatarMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarItem.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "Starling/VLUtil.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoAvatarConfigSink.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
constexpr const char* kNoneKey = "LN_None_75803";
}  // namespace

VLPSAvatarMgr::VLPSAvatarMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSAvatarMgr::~VLPSAvatarMgr() { unregisterSink(); }

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->avatarMgr(); }

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->avatarMgr(); }

void VLPSAvatarMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsVideo3dAvatarConfig());
}

void VLPSAvatarMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsVideo3dAvatarConfig(); });
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarMgr::noneItem() {
  std::lock_guard lock(noneItemMutex_);
  if (!noneItem_) {
    noneItem_ = std::make_shared<VLPSAvatarItem>(scene());
    noneItem_->setName(localizedString(kNoneKey));
    noneItem_->setIsNone(true);
  }
  return noneItem_;
}

void VLPSAvatarMgr::setNoneItem(std::shared_ptr<VLPSAvatarItem> item) {
  std::lock_guard lock(noneItemMutex_);
  noneItem_ = std::move(item);
}

void VLPSAvatarMgr::psOnAvatarDownloaded(const ps::AvatarId* avatarID, bool success) {
  auto item = VLPSAvatarItem::itemWithAvatarId(avatarID, scene());
  if (!item || item->isNone()) return;
  VLPSPostUnfiltered<VLPSAvatarStatusProtocol>([&item, success](auto& t) { t.psOnAvatarDownloaded(item, success); });
}

void VLPSAvatarMgr::onCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID) {
  auto item = VLPSAvatarItem::itemWithAvatarId(avatarID, scene());
  if (!item || item->isNone()) return;
  VLPSPostUnfiltered<VLPSAvatarStatusProtocol>([&item](auto& t) { t.psOnAvatarUpdated(item); });
}
