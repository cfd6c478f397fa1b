#include "Avatar/Editor/VLHumanAvatarMgr.h"

#include "Avatar/Editor/VLHumanAvatarController.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase+Editor.h"
#include "Avatar/Editor/VLHumanAvatarWindow.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Avatar/Realistic/VLRACreationFlowController.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLConfReactionsMgr.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;
constexpr std::int32_t kRenderOption = 0;
constexpr std::int32_t kSnapshotOption = 0;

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
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  api->RenderCustom3DAvatarComponent(component, image, kRenderOption, static_cast<std::int32_t>(width),
                                     static_cast<std::int32_t>(height));
  return image;
}

IBskVideoAPI* VLHumanAvatarTraits::previewRenderer() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}

void VLHumanAvatarTraits::startAvatarPreview(IBskVideoAPI& api, void* view) { api.StartCustom3DAvatarPreview(view); }
void VLHumanAvatarTraits::stopAvatarPreview(IBskVideoAPI& api, void* view) { api.StopCustom3DAvatarPreview(view); }
void VLHumanAvatarTraits::releasePreviewView(IBskVideoAPI& api, void* view) { api.ReleaseView(view); }
void VLHumanAvatarTraits::applyAvatarPreview(IBskVideoAPI& api, void* view,
                                             const velt_data::Custom3DAvatarComponent& component) {
  api.ApplyCustom3DAvatarPreview(view, component, BskCustom3DAvatarPreviewOptions{});
}
void VLHumanAvatarTraits::setAvatarPreviewCategory(IBskVideoAPI& api, void* view, int category) {
  api.SetCustom3DAvatarPreviewCategory(view, category);
}

void VLHumanAvatarTraits::cleanBRBIfNeeded() {
  auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  auto reactions = meeting ? meeting->reactionsMgr() : nullptr;
  if (reactions) reactions->cleanBRBIfNeeded();
}

IBskCustomAvatarDataAPI* VLHumanAvatarTraits::store() { return customAvatarData(); }

Bsk3DAvatarSetting VLHumanAvatarTraits::currentSetting(Store&) {
  auto* api = VLVEConferenceBackend::videoApi();
  return api ? api->Get3DAvatarSetting() : Bsk3DAvatarSetting{};
}

void VLHumanAvatarTraits::applySetting(Store&, const Bsk3DAvatarSetting& setting) {
  if (auto* api = VLVEConferenceBackend::videoApi()) api->Set3DAvatarSetting(setting);
}

std::shared_ptr<NSImageRep> VLHumanAvatarTraits::snapshotPreview(void* view) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return nullptr;
  std::shared_ptr<NSImageRep> image;
  api->SnapshotCustom3DAvatarPreview(view, image, kSnapshotOption);
  return image;
}

template class VLHumanAvatarMgrBase<VLHumanAvatarTraits>;
