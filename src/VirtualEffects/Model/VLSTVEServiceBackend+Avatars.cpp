#include "VirtualEffects/View/VLSTVEAvatarTileStore.h"

#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Base/VLSettingHelper.h"
#include "Starling/VLRouterCenter.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}
}  // namespace

std::int32_t VLSTVEAvatarTileStore::cartoonCount() {
  auto* config = avatarConfig();
  return config ? static_cast<std::int32_t>(config->GetCustom3dAvatarCount()) : 0;
}

std::optional<VLSTVEAvatarTileStore::Record> VLSTVEAvatarTileStore::cartoonById(const Id& id) {
  auto* config = avatarConfig();
  const auto* record = config ? config->GetCustom3dAvatarById(id) : nullptr;
  if (!record) return std::nullopt;
  return Record{record->thumbPath.str(), record->component};
}

void VLSTVEAvatarTileStore::createCartoon(const velt_data::Custom3DAvatarComponent& component,
                                          const std::string& thumbPath) {
  auto* config = avatarConfig();
  if (!config) return;
  ps::AvatarId created{-1, -1};
  config->CreateCustom3dAvatar(component, Bsk::CStringT<char>(thumbPath), created);
}

bool VLSTVEAvatarTileStore::hasCartoonStore() { return avatarConfig() != nullptr; }

void VLSTVEAvatarTileStore::deleteCartoon(const Id& id) {
  if (auto* config = avatarConfig()) config->DeleteCustom3dAvatar(id);
}

bool VLSTVEAvatarTileStore::hasRealisticStore() {
  return VLSTRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr() != nullptr;
}

void VLSTVEAvatarTileStore::removeRealistic(const Id& id) { VLSTRealisticAvatarHelper::shared()->removeAvatarWithId(&id); }

void VLSTVEAvatarTileStore::removeInOrder(bool selected, const std::function<void()>& remove) {
  auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
  if (selected && manager) {
    ps::PS3dAvatarConfig none;
    none.avatarId = {-1, -1};
    manager->save3DAvatarSetting(&none);
  }
  remove();
  if (manager) manager->reloadDataIfNeed();
}

std::optional<std::string> VLSTVEAvatarTileStore::deleteConfirmationText(bool isEffective) {
  if (!isEffective || !VLSettingHelper::isInMeeting()) return std::nullopt;
  return std::string(kVideoOnText);
}

std::string VLSTVEAvatarTileStore::saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::string VLSTVEAvatarTileStore::renderThumbnail(const velt_data::Custom3DAvatarComponent& component) {
  return VLSTHumanAvatarMgr::getHumanAvatarThumbnailPicPath(component);
}
