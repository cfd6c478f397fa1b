#include "VirtualEffects/Model/VLVECollectionItemAvatarModel.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;
}  // namespace

std::pair<AvatarId, std::string> VLVEAvatarTraits::customRecord(const void* record) {
  const auto& item = *static_cast<const BskCustom3DAvatarItem*>(record);
  return {{item.type, item.index}, item.thumbPath.str()};
}

std::pair<AvatarId, std::string> VLVEAvatarTraits::realisticRecord(const void* record) {
  const auto& item = *static_cast<const BskPhotorealisticAvatarItem*>(record);
  return {{item.type, item.index}, item.thumbPath.str()};
}

VLVEAvatarTraits::FaceMakeupFields VLVEAvatarTraits::faceMakeupRecord(const void* record) {
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  return {item.type, item.index, item.thumbPath.str(), item.name.str()};
}

bool VLVEAvatarTraits::hasBackend() { return VLVEConferenceBackend::videoApi() != nullptr; }

std::optional<int> VLVEAvatarTraits::defaultParts(int question) {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  if (question == 0) return data->IsDefaultComponentReady();
  if (question == 1) return data->IsDownloadingDefaultComponent();
  return data->DownloadDefaultComponent(kDownloadOption);
}

std::optional<int> VLVEAvatarTraits::animalData(int question, std::int64_t type, std::int32_t index) {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return std::nullopt;
  auto kind = static_cast<std::int32_t>(type);
  if (question == 0) return data->IsItemDataReady(kind, index);
  if (question == 1) return data->IsItemDownloading(kind, index);
  return data->DownloadItem(kind, index);
}

std::optional<int> VLVEAvatarTraits::customData(int question, const AvatarId& id) {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  if (question == 0) return data->IsCustom3DAvatarDataReady(id);
  if (question == 1) return data->IsDownloadingCustom3DAvatar(id);
  return data->DownloadCustom3DAvatar(id, kDownloadOption);
}

VLVEAvatarTraits::Setting VLVEAvatarTraits::lastUsed() {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  auto last = api->GetLastUsed3DAvatarSetting();
  if (last.type < 1) return std::nullopt;
  return std::make_pair<std::int64_t, std::int64_t>(last.type, last.index);
}

std::optional<VLVEAvatarTraits::Setting> VLVEAvatarTraits::current() {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  auto setting = api->Get3DAvatarSetting();
  if (setting.type < 1) return Setting{};
  return Setting{std::make_pair<std::int64_t, std::int64_t>(setting.type, setting.index)};
}

bool VLVEAvatarTraits::deepfakeDisabled() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper && helper->isDeepfakeEffectsDisabled();
}

template class VLVirtualEffectsAvatarModel<VLVECollectionItemModel, VLVEAvatarTraits>;
