#include "VirtualEffects/View/Preview/VLSTEffectsPreviewBackend.h"

#include "AppKit/NSView.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
constexpr ps::PSScene kScene = 1;
constexpr const char* kPickColorPath = "meeting/video/set-pick-color-enabled";
constexpr int kMirrored = 1;
constexpr std::int32_t kKeyedByColour = 0;

std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

std::shared_ptr<IVLSTVirtualEffectsMgr> mainManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

ps::IPSVideoConfig* videoConfig() {
  auto* agent = appMgr()->ipsVideoAgent();
  return agent ? agent->GetVideoConfig() : nullptr;
}

// The camera feeding the view's render, through its source; empty when a link is missing.
std::string feedingCamera(NSView& view) {
  auto* renders = appMgr()->ipsRenderMgr();
  auto* render = renders ? renders->GetVideoWindowRender(&view) : nullptr;
  auto* source = render ? render->GetVideoSource() : nullptr;
  const auto* camera = source ? source->GetVideoDevice() : nullptr;
  return camera ? camera->deviceID.str() : std::string();
}
}  // namespace

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTEffectsPreviewBackend::manager() { return mainManager(); }

std::optional<bool> VLSTEffectsPreviewBackend::isMirrorMyVideo() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  return config->IsMirrorMyVideoEnabled(kScene, nullptr) == kMirrored;
}

ps::IPSVideoDeviceController* VLSTEffectsPreviewBackend::previewDeviceController(NSView& view,
                                                                                  Bsk::CStringT<char>* deviceID) {
  auto* agent = appMgr()->ipsVideoAgent();
  auto* cameras = agent ? agent->GetVideoDeviceMgr() : nullptr;
  if (!cameras) return nullptr;
  auto camera = feedingCamera(view);
  if (deviceID) *deviceID = Bsk::CStringT<char>(camera);
  if (!camera.empty()) return cameras->GetDeviceController(Bsk::CStringT<char>(camera));
  return cameras->GetDeviceControllerOfScene(kScene);
}

std::optional<std::uint32_t> VLSTEffectsPreviewBackend::labelRotation(NSView& view) {
  auto* controller = previewDeviceController(view, nullptr);
  if (!controller) return std::nullopt;
  return static_cast<std::uint32_t>(controller->GetRotationAction());
}

VLSTEffectsPreviewBackend::RotationTarget VLSTEffectsPreviewBackend::rotationTarget(const PreviewBackend&,
                                                                                    NSView& view) {
  Bsk::CStringT<char> camera;
  auto* controller = previewDeviceController(view, &camera);
  return {controller, camera.str()};
}

std::uint32_t VLSTEffectsPreviewBackend::rotation(const RotationTarget& target, NSView&) {
  return static_cast<std::uint32_t>(target.controller->GetRotationAction());
}

void VLSTEffectsPreviewBackend::setRotation(const RotationTarget& target, NSView&, std::uint32_t rotation) {
  target.controller->ApplyRotationAction(static_cast<std::int32_t>(rotation));
}

std::string VLSTEffectsPreviewBackend::cameraID(const RotationTarget& target, NSView&) { return target.cameraID; }

void VLSTEffectsPreviewBackend::saveRotation(const RotationTarget&, const std::string& cameraID,
                                             std::uint32_t rotation) {
  if (auto* config = videoConfig())
    config->SetVideoCameraRotationAction(Bsk::CStringT<char>(cameraID), static_cast<std::int32_t>(rotation));
}

void VLSTEffectsPreviewBackend::writeKeyColour(const PreviewBackend&, NSView& view, NSPoint point) {
  auto app = appMgr();
  auto* renders = app->ipsRenderMgr();
  if (!renders) return;
  auto* backgrounds = app->ipsVideoBkgndConfig();
  // Without the interface: type 0, empty strings, smart keying, no colour.
  ps::PSVBConfig config = backgrounds ? backgrounds->GetVBConfig(kScene, nullptr) : ps::PSVBConfig{};
  config.greenScreen = kKeyedByColour;
  if (auto* render = renders->GetVideoWindowRender(&view)) {
    ps::PickColor picked{};
    render->GetPickColor(picked, static_cast<float>(point.x), static_cast<float>(point.y));
    config.pickColor = picked;
  }
  if (backgrounds) backgrounds->SetVBConfig(kScene, config);
}

void VLSTEffectsPreviewBackend::setPickColorEnabled(bool enabled) {
  VLXProcEventBus::fromPTBus()->publishCallToPath(kPickColorPath, {{"enabled", enabled}});
}

bool VLSTEffectsPreviewBackend::isVideoEnableAlphaMask() {
  auto manager = mainManager();
  return manager && manager->isVideoEnableAlphaMask();
}

bool VLSTEffectsPreviewBackend::isVideoCutout() {
  auto manager = mainManager();
  return manager && manager->isVideoCutout();
}

bool VLSTEffectsPreviewBackend::isImmersiveDisableVB() {
  auto manager = mainManager();
  return manager && manager->isImmersiveDisableVB();
}
