#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemAvatarModel.h"

#include "Foundation/NSString.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;
std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }
ps::IPSVideo3dAvatarConfig* settingsConfig() {
  auto app = appMgr();
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}
std::optional<int> avatarData(int question, const ps::AvatarId& id) {
  auto* config = VLSTAvatarTraits::ps3dAvatarConfig();
  if (!config) return std::nullopt;
  if (question == 0) return config->Is3dAvatarDataReady(id);
  if (question == 1) return config->IsDownloading3dAvatar(id);
  config->Download3dAvatar(id);
  return 1;
}
bool valid(const ps::AvatarId& id) { return id.type >= 1 && id.index >= 1; }
}  // namespace

ps::IPSVideo3dAvatarConfig* VLSTAvatarTraits::ps3dAvatarConfig() {
  auto app = appMgr();
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  auto* video = agent ? agent->GetVideoConfig() : nullptr;
  return video ? video->GetVideo3dAvatarConfig() : nullptr;
}

// A path that is not text becomes empty.
std::pair<ps::AvatarId, std::string> VLSTAvatarTraits::customRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSCustom3dAvatarItem*>(record);
  auto path = item.thumbPath.str();
  return {item.avatarId, NSStringIsValidUTF8(path) ? path : std::string()};
}

std::pair<ps::AvatarId, std::string> VLSTAvatarTraits::realisticRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSPhotorealisticAvatarItem*>(record);
  return {item.avatarId, item.thumbPath.str()};
}

VLSTAvatarTraits::FaceMakeupFields VLSTAvatarTraits::faceMakeupRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSAnimal3dAvatarItem*>(record);
  return {item.avatarId.type, item.avatarId.index, item.thumbPath.str(), item.name.str()};
}

std::optional<int> VLSTAvatarTraits::defaultParts(int question) {
  auto* config = ps3dAvatarConfig();
  if (!config) return std::nullopt;
  if (question == 0) return config->IsDefaultComponentReady();
  if (question == 1) return config->IsDownloadingDefaultComponent();
  config->DownloadDefaultComponent();
  return 1;
}

std::optional<int> VLSTAvatarTraits::animalData(int question, std::int64_t type, std::int32_t index) {
  return avatarData(question, {static_cast<std::int32_t>(type), index});
}

std::optional<int> VLSTAvatarTraits::customData(int question, const ps::AvatarId& id) {
  return avatarData(question, id);
}

VLSTAvatarTraits::Setting VLSTAvatarTraits::lastUsed() {
  auto* config = settingsConfig();
  if (!config) return std::nullopt;
  auto id = config->GetLastUsed3dAvatarConfig(kScene, false).avatarId;
  if (!valid(id)) return std::nullopt;
  return std::make_pair<std::int64_t, std::int64_t>(id.type, id.index);
}

std::optional<VLSTAvatarTraits::Setting> VLSTAvatarTraits::current() {
  auto* config = settingsConfig();
  ps::AvatarId id = config ? config->Get3dAvatarConfig(kScene, nullptr).avatarId : ps::AvatarId{};
  if (!valid(id)) return Setting{};
  return Setting{std::make_pair<std::int64_t, std::int64_t>(id.type, id.index)};
}

bool VLSTAvatarTraits::deepfakeDisabled() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isDeepfakeEffectsDisabled();
}

template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCollectionItemModel, VLSTAvatarTraits>;
