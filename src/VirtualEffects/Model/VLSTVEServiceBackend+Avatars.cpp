/*
 * Answers avatar questions and carries out avatar edits against the settings service's 3D-avatar
 * configuration. Two lookups lead to a configuration, one straight from the app manager and one
 * through the video agent, and the methods below pick one or the other. Nothing is cached, so a
 * missing link is noticed anew on each call and becomes an empty result or a skipped write.
 * Realistic avatars go through their own helper instead.
 */
#include "AppKit/NSBitmapImageRep.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Base/VLSettingHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VQConfHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

namespace {
// The direct route, used for the stored selection and for looking up, creating and deleting
// cartoon avatars.
ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}

constexpr ps::PSScene kScene = 1;

// The tiles' data questions and the custom avatars: through the video
// agent and its video configuration; null at the first missing link.
ps::IPSVideo3dAvatarConfig* agentAvatarConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  auto* video = agent ? agent->GetVideoConfig() : nullptr;
  return video ? video->GetVideo3dAvatarConfig() : nullptr;
}

// Shared by the animal and custom avatars. Any question other than Ready or Downloading starts a
// download, and the 1 returned then says only that the request was made, not that the data
// arrived.
std::optional<int> avatarData(VLVEDataQuestion question, const ps::AvatarId& id) {
  auto* config = agentAvatarConfig();
  if (!config) return std::nullopt;
  if (question == VLVEDataQuestion::Ready) return config->Is3dAvatarDataReady(id);
  if (question == VLVEDataQuestion::Downloading) return config->IsDownloading3dAvatar(id);
  config->Download3dAvatar(id);
  return 1;
}

// Both parts must be at least 1, so {0, 0}, {-1, -1} and {3, 0} all mean that there is no avatar.
bool valid(const ps::AvatarId& id) { return id.type >= 1 && id.index >= 1; }
}  // namespace

std::optional<VLVirtualEffectsBackend::CartoonAvatar> VLSTVEServiceBackend::cartoonAvatarById(std::int32_t type,
                                                                                              std::int32_t index) {
  auto* config = avatarConfig();
  // A missing configuration and an unknown id both end in a null record, so the caller gets
  // nullopt for either.
  const auto* record = config ? config->GetCustom3dAvatarById(ps::AvatarId{type, index}) : nullptr;
  if (!record) return std::nullopt;
  return CartoonAvatar{record->thumbPath.str(), record->component};
}

void VLSTVEServiceBackend::createCartoonAvatar(const velt_data::Custom3DAvatarComponent& component,
                                               const std::string& thumbPath) {
  auto* config = avatarConfig();
  if (!config) return;
  // Preset to an invalid id and not read after the call, so the caller does not learn which id the
  // new avatar received.
  ps::AvatarId created{-1, -1};
  config->CreateCustom3dAvatar(component, Bsk::CStringT<char>(thumbPath), created);
}

bool VLSTVEServiceBackend::hasCartoonAvatarStore() { return avatarConfig() != nullptr; }

void VLSTVEServiceBackend::deleteCartoonAvatar(std::int32_t type, std::int32_t index) {
  if (auto* config = avatarConfig()) config->DeleteCustom3dAvatar(ps::AvatarId{type, index});
}

bool VLSTVEServiceBackend::hasRealisticAvatarStore() {
  // The presence of the helper's data manager stands for the store itself; no avatar has to exist
  // for this to be true.
  return VLSTRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr() != nullptr;
}

void VLSTVEServiceBackend::removeRealisticAvatar(std::int32_t type, std::int32_t index) {
  ps::AvatarId id{type, index};
  VLSTRealisticAvatarHelper::shared()->removeAvatarWithId(&id);
}

void VLSTVEServiceBackend::removeAvatarInOrder(bool selected, const std::function<void()>& remove) {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  // The selection is cleared before the removal, so that the setting does not go on naming an
  // avatar that is gone. The id {-1, -1} fails valid(), so currentAvatar() would read it as no
  // avatar.
  if (selected && manager) {
    ps::PS3dAvatarConfig none;
    none.avatarId = {-1, -1};
    manager->save3DAvatarSetting(&none);
  }
  // Runs even without a manager. The reload has to follow it, or it would still find the removed
  // avatar.
  remove();
  if (manager) manager->reloadDataIfNeed();
}

std::optional<std::string> VLSTVEServiceBackend::avatarDeleteConfirmationText(bool isEffective) {
  // A text is given only for an avatar that is in effect during a meeting; otherwise nullopt says
  // there is nothing to confirm.
  if (!isEffective || !VLSettingHelper::isInMeeting()) return std::nullopt;
  return std::string(kDeleteAvatarVideoOnText);
}

std::string VLSTVEServiceBackend::saveAvatarThumbnail(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::string VLSTVEServiceBackend::renderAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component) {
  return VLSTHumanAvatarMgr::getHumanAvatarThumbnailPicPath(component);
}

// Asks about the parts that avatars have in common, so no id is needed. The answers follow the
// same pattern as avatarData(), including the 1 after a download request.
std::optional<int> VLSTVEServiceBackend::avatarDefaultParts(VLVEDataQuestion question) {
  auto* config = agentAvatarConfig();
  if (!config) return std::nullopt;
  if (question == VLVEDataQuestion::Ready) return config->IsDefaultComponentReady();
  if (question == VLVEDataQuestion::Downloading) return config->IsDownloadingDefaultComponent();
  config->DownloadDefaultComponent();
  return 1;
}

std::optional<int> VLSTVEServiceBackend::animalAvatarData(VLVEDataQuestion question, std::int32_t type,
                                                          std::int32_t index) {
  return avatarData(question, {type, index});
}

std::optional<int> VLSTVEServiceBackend::customAvatarData(VLVEDataQuestion question, std::int32_t type,
                                                          std::int32_t index) {
  return avatarData(question, {type, index});
}

VLVirtualEffectsBackend::AvatarSlot VLSTVEServiceBackend::lastUsedAvatar() {
  auto* config = avatarConfig();
  if (!config) return std::nullopt;
  // Reads the remembered avatar, which is a separate question from the one applied now that
  // currentAvatar() asks.
  auto id = config->GetLastUsed3dAvatarConfig(kScene, false).avatarId;
  if (!valid(id)) return std::nullopt;
  return std::make_pair<std::int64_t, std::int64_t>(id.type, id.index);
}

// Without the configuration no avatar is applied.
std::optional<VLVirtualEffectsBackend::AvatarSlot> VLSTVEServiceBackend::currentAvatar() {
  auto* config = avatarConfig();
  ps::AvatarId id = config ? config->Get3dAvatarConfig(kScene, nullptr).avatarId : ps::AvatarId{};
  // The outer optional is set on both paths, and an empty slot inside it means that no avatar is
  // applied. An id of {2, 5} gives the pair (2, 5), while {0, 5} gives an empty slot.
  if (!valid(id)) return AvatarSlot{};
  return AvatarSlot{std::make_pair<std::int64_t, std::int64_t>(id.type, id.index)};
}

// The host's token is the meeting's, asked of its default session.
std::string VLSTVEServiceBackend::hostJoinToken() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vqConfHelper() : nullptr;
  // Without a session or its helper the token is an empty string, so callers have to test for
  // that.
  return helper ? helper->getHostJoinVak() : std::string();
}

std::optional<std::int64_t> VLSTVEServiceBackend::customAvatarCount() {
  auto* config = agentAvatarConfig();
  // Keeps "cannot ask" apart from a real count of 0.
  if (!config) return std::nullopt;
  return config->GetCustom3dAvatarCount();
}

const void* VLSTVEServiceBackend::customAvatarAt(std::int64_t index) {
  auto* config = agentAvatarConfig();
  // The pointer is untyped, so the caller must know the service's record type; null also stands
  // for a missing configuration.
  return config ? config->GetCustom3dAvatarAt(static_cast<std::uint32_t>(index)) : nullptr;
}

std::vector<const void*> VLSTVEServiceBackend::animalAvatarRecords() {
  std::vector<const void*> records;
  auto* config = agentAvatarConfig();
  if (!config) return records;
  // Read signed, so a count below 1 lists nothing.
  auto count = static_cast<std::int32_t>(config->GetAnimal3dAvatarCount());
  // A count of 0xFFFFFFFF, for example, becomes -1 in the signed variable, and the loop body does
  // not run.
  for (std::int32_t i = 0; i < count; ++i)
    records.push_back(config->GetAnimal3dAvatarAt(static_cast<std::uint32_t>(i)));
  return records;
}

bool VLSTVEServiceBackend::avatarSettingPersist() {
  auto* config = agentAvatarConfig();
  // Any nonzero answer counts as persistent, and a missing configuration counts as not persistent.
  return config && config->Is3dAvatarSettingPersist(kScene, false) != 0;
}

void VLSTVEServiceBackend::setAvatarSettingPersist(bool persist) {
  if (auto* config = agentAvatarConfig()) config->Set3dAvatarSettingPersist(kScene, persist);
}

const char* VLSTVEServiceBackend::customAvatarInterfaceMissing() {
  // Null is the good case here: it means the interface is present, and a string is the reason to
  // report.
  return agentAvatarConfig() ? nullptr : "dataMgr is null";
}

// The service's record has no third value.
std::optional<std::int32_t> VLSTVEServiceBackend::avatarSettingValue() { return 0; }

// The last argument is ignored, which fits avatarSettingValue() giving 0 every time.
void VLSTVEServiceBackend::saveAvatarSetting(std::int32_t type, std::int32_t index, std::int32_t) {
  auto* avatars = avatarConfig();
  if (!avatars) return;
  ps::PS3dAvatarConfig config;
  config.avatarId = {type, index};
  // The literal equals kScene, so this writes to the scene that currentAvatar() reads.
  avatars->Set3dAvatarConfig(1, config);
}
