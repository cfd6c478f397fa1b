#include "AppKit/NSBitmapImageRep.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLUserHelper.h"
#include "Egret/VQConfHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;
constexpr std::int32_t kPrepareOption = 0;
constexpr std::int32_t kPersistOption = 0;
constexpr std::int32_t kAnimalListKind = 5;

IBskCustomAvatarDataAPI* cartoons() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  return api ? api->GetCustomAvatarDataAPI() : nullptr;
}
}  // namespace

std::optional<VLVirtualEffectsBackend::CartoonAvatar> VLVEConferenceBackend::cartoonAvatarById(std::int32_t type,
                                                                                               std::int32_t index) {
  auto* data = cartoons();
  const auto* record = data ? data->GetCustom3DAvatarById(AvatarId{type, index}) : nullptr;
  if (!record) return std::nullopt;
  return CartoonAvatar{record->thumbPath.str(), record->component};
}

void VLVEConferenceBackend::createCartoonAvatar(const velt_data::Custom3DAvatarComponent& component,
                                                const std::string& thumbPath) {
  auto* data = cartoons();
  if (!data) return;
  AvatarId created{-1, -1};
  data->CreateCustom3DAvatar(component, Bsk::CStringT<char>(thumbPath), created);
}

bool VLVEConferenceBackend::hasCartoonAvatarStore() { return cartoons() != nullptr; }

void VLVEConferenceBackend::deleteCartoonAvatar(std::int32_t type, std::int32_t index) {
  if (auto* data = cartoons()) data->DeleteCustom3DAvatar(AvatarId{type, index});
}

bool VLVEConferenceBackend::hasRealisticAvatarStore() {
  return VLRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr() != nullptr;
}

void VLVEConferenceBackend::removeRealisticAvatar(std::int32_t type, std::int32_t index) {
  if (auto* data = VLRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr())
    data->RemoveAvatar(AvatarId{type, index});
}

void VLVEConferenceBackend::removeAvatarInOrder(bool selected, const std::function<void()>& remove) {
  remove();
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  if (!manager) return;
  if (selected)
    manager->resetAvatarSetting();
  else
    manager->reloadDataIfNeed();
}

std::optional<std::string> VLVEConferenceBackend::avatarDeleteConfirmationText(bool isEffective) {
  auto session = VLConfSession::currentSession();
  auto users = session ? session->vlUserHelper() : nullptr;
  auto* myself = users ? users->getMySelf() : nullptr;
  if (!myself || !isEffective) return std::nullopt;
  auto video = myself->GetVideoStatus();
  return video.field2 != 0 && video.field5 == 0 ? kDeleteAvatarVideoOnText : kDeleteAvatarVideoOffText;
}

std::string VLVEConferenceBackend::saveAvatarThumbnail(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::string VLVEConferenceBackend::renderAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component) {
  return VLHumanAvatarMgr::getHumanAvatarThumbnailPicPath(component);
}

// The avatar tiles and sections: the conference video interface of the current session.
bool VLVEConferenceBackend::hasAvatarInterface() { return videoApi() != nullptr; }

std::optional<int> VLVEConferenceBackend::avatarDefaultParts(VLVEDataQuestion question) {
  auto* api = videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  if (question == VLVEDataQuestion::Ready) return data->IsDefaultComponentReady();
  if (question == VLVEDataQuestion::Downloading) return data->IsDownloadingDefaultComponent();
  return data->DownloadDefaultComponent(kDownloadOption);
}

std::optional<int> VLVEConferenceBackend::animalAvatarData(VLVEDataQuestion question, std::int32_t type,
                                                           std::int32_t index) {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return std::nullopt;
  if (question == VLVEDataQuestion::Ready) return data->IsItemDataReady(type, index);
  if (question == VLVEDataQuestion::Downloading) return data->IsItemDownloading(type, index);
  return data->DownloadItem(type, index);
}

std::optional<int> VLVEConferenceBackend::customAvatarData(VLVEDataQuestion question, std::int32_t type,
                                                           std::int32_t index) {
  auto* api = videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  AvatarId id{type, index};
  if (question == VLVEDataQuestion::Ready) return data->IsCustom3DAvatarDataReady(id);
  if (question == VLVEDataQuestion::Downloading) return data->IsDownloadingCustom3DAvatar(id);
  return data->DownloadCustom3DAvatar(id, kDownloadOption);
}

VLVirtualEffectsBackend::AvatarSlot VLVEConferenceBackend::lastUsedAvatar() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  auto last = api->GetLastUsed3DAvatarSetting();
  if (last.type < 1) return std::nullopt;
  return std::make_pair<std::int64_t, std::int64_t>(last.type, last.index);
}

std::optional<VLVirtualEffectsBackend::AvatarSlot> VLVEConferenceBackend::currentAvatar() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  auto setting = api->Get3DAvatarSetting();
  if (setting.type < 1) return AvatarSlot{};
  return AvatarSlot{std::make_pair<std::int64_t, std::int64_t>(setting.type, setting.index)};
}

std::string VLVEConferenceBackend::hostJoinToken() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vqConfHelper() : nullptr;
  return helper ? helper->getHostJoinVak() : std::string();
}

bool VLVEConferenceBackend::prepareAvatarList() {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return false;
  data->Prepare(kPrepareOption);
  return true;
}

std::optional<std::int64_t> VLVEConferenceBackend::customAvatarCount() {
  auto* api = videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  return data->GetCustom3DAvatarCount();
}

const void* VLVEConferenceBackend::customAvatarAt(std::int64_t index) {
  auto* api = videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  return data ? data->GetCustom3DAvatarAt(static_cast<std::int32_t>(index)) : nullptr;
}

// Empty without the conference context or the face-makeup data.
std::vector<const void*> VLVEConferenceBackend::animalAvatarRecords() {
  std::vector<const void*> records;
  if (!VLConfHelper::getConfContext()) return records;
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return records;
  data->Prepare(kPrepareOption);
  for (std::int32_t i = 0, count = data->GetItemCount(kAnimalListKind); i < count; ++i)
    records.push_back(data->GetItemAt(kAnimalListKind, i));
  return records;
}

bool VLVEConferenceBackend::avatarSettingPersist() {
  auto* api = videoApi();
  return api && api->Is3DAvatarSettingPersist(kPersistOption) != 0;
}

void VLVEConferenceBackend::setAvatarSettingPersist(bool persist) {
  if (auto* api = videoApi()) api->Set3DAvatarSettingPersist(persist);
}

const char* VLVEConferenceBackend::customAvatarInterfaceMissing() {
  auto* api = videoApi();
  if (!api) return "pVideoApi is null";
  if (!api->GetCustomAvatarDataAPI()) return "dataMgr is null";
  return nullptr;
}

std::optional<std::int32_t> VLVEConferenceBackend::avatarSettingValue() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->Get3DAvatarSetting().value;
}

void VLVEConferenceBackend::saveAvatarSetting(std::int32_t type, std::int32_t index, std::int32_t value) {
  auto* api = videoApi();
  if (!api) return;
  api->Set3DAvatarSetting(Bsk3DAvatarSetting{type, index, value});
  api->Enable3DAvatar(type > 0);
}
