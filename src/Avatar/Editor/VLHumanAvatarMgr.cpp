/*
 * Connects the avatar traits to the conference video API. Element state and downloads go through
 * the custom avatar data interface, and rendering goes through the current session's helper. Each
 * call looks its interface up afresh and returns nullopt when it is absent, so a caller can tell
 * "no API" from an answer of 0.
 */
#include "Avatar/Editor/VLHumanAvatarMgr.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "VirtualEffects/Model/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;
constexpr std::int32_t kRenderOption = 0;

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

std::optional<std::shared_ptr<NSBitmapImageRep>> VLHumanAvatarTraits::renderComponent(
    const velt_data::Custom3DAvatarComponent& component, double width, double height) {
  // A null at any step carries through to api, so one check covers all three.
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  // The casts drop fractions: a width of 120.7 is rendered as 120. An optional holding a null
  // image means the API was there but set no image.
  api->RenderCustom3DAvatarComponent(component, image, kRenderOption, static_cast<std::int32_t>(width),
                                     static_cast<std::int32_t>(height));
  return image;
}
