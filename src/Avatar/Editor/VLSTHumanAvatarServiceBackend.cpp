#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

#include "Avatar/Editor/VLSTHumanAvatarController.h"
#include "Avatar/Editor/VLSTHumanAvatarWindow.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase+Editor.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowController.h"

#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
constexpr std::int32_t kSnapshotOption = 0;
constexpr std::int32_t kSnapshotSide = 240;
constexpr const char* kCleanBRBPath = "meeting/reactions/clean-brb-if-needed";

ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}
}  // namespace

std::optional<int> VLSTHumanAvatarTraits::elementDataReady(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  return config ? std::optional<int>(config->IsCustom3dAvatarElementDataReady(id)) : std::nullopt;
}

std::optional<int> VLSTHumanAvatarTraits::elementDownloading(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  return config ? std::optional<int>(config->IsDownloadingCustom3dAvatarElement(id)) : std::nullopt;
}

std::optional<int> VLSTHumanAvatarTraits::downloadElement(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  return config ? std::optional<int>(config->DownloadCustom3dAvatarElement(id)) : std::nullopt;
}

std::optional<std::shared_ptr<NSBitmapImageRep>> VLSTHumanAvatarTraits::renderComponent(
    const velt_data::Custom3DAvatarComponent& component, double width, double height) {
  auto* config = avatarConfig();
  if (!config) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  if (config->RenderCustom3dAvatarThumbnail(component, image, static_cast<std::int32_t>(width),
                                            static_cast<std::int32_t>(height)) != 1)
    image.reset();
  return image;
}

ps::IPSRenderMgr* VLSTHumanAvatarTraits::previewRenderer() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsRenderMgr() : nullptr;
}

void VLSTHumanAvatarTraits::startAvatarPreview(ps::IPSRenderMgr& renders, void* view) {
  renders.StartCustom3dAvatarPreview(view);
}
void VLSTHumanAvatarTraits::stopAvatarPreview(ps::IPSRenderMgr& renders, void* view) {
  renders.StopCustom3dAvatarPreview(view);
}
void VLSTHumanAvatarTraits::releasePreviewView(ps::IPSRenderMgr& renders, void* view) {
  renders.ReleaseVideoWindowRender(view);
}
void VLSTHumanAvatarTraits::applyAvatarPreview(ps::IPSRenderMgr& renders, void* view,
                                               const velt_data::Custom3DAvatarComponent& component) {
  renders.ApplyCustom3dAvatarPreview(view, component);
}
void VLSTHumanAvatarTraits::setAvatarPreviewCategory(ps::IPSRenderMgr& renders, void* view, int category) {
  renders.SetCustom3dAvatarPreviewEditingCategory(view, category);
}

void VLSTHumanAvatarTraits::cleanBRBIfNeeded() {
  if (auto bus = VLXProcEventBus::fromPTBus()) bus->publishCallToPath(kCleanBRBPath);
}

ps::IPSVideo3dAvatarConfig* VLSTHumanAvatarTraits::store() { return avatarConfig(); }

std::shared_ptr<NSImageRep> VLSTHumanAvatarTraits::snapshotPreview(void* view) {
  auto* renders = previewRenderer();
  if (!renders) return nullptr;
  std::shared_ptr<NSImageRep> image;
  renders->SnapshotCustom3dAvatarPreview(view, image, kSnapshotOption, kSnapshotSide, kSnapshotSide);
  return image;
}

template class VLHumanAvatarMgrBase<VLSTHumanAvatarTraits>;
