#include "Avatar/Editor/VLHumanAvatarMgr.h"

#include "Egret/IBskVideoAPI.h"
#include "VirtualEffects/Model/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;

IBskCustomAvatarDataAPI* customAvatarData() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api ? api->GetCustomAvatarDataAPI() : nullptr;
}
}  // namespace

std::optional<int> VLHumanAvatarTraits::elementDataReady(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  return data ? std::optional<int>(data->IsElementDataReady(id)) : std::nullopt;
}

std::optional<int> VLHumanAvatarTraits::elementDownloading(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  return data ? std::optional<int>(data->IsDownloadingElement(id)) : std::nullopt;
}

std::optional<int> VLHumanAvatarTraits::downloadElement(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  return data ? std::optional<int>(data->DownloadElement(id, kDownloadOption)) : std::nullopt;
}
