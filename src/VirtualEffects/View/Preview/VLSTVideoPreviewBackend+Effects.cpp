/*
 * Finds the camera behind a preview view and reads, turns and stores its rotation, writes a picked
 * key colour into the background configuration, and passes on a few facts from the effects
 * manager. previewDeviceController is the shared step: labelRotation and turnPreview both go
 * through it, so the label and the click concern the same camera. Service interfaces are looked up
 * again on each call and not kept. A missing agent, configuration or manager ends in nullopt,
 * null, false or no write.
 */
#include "VirtualEffects/View/Preview/VLSTVideoPreviewBackend.h"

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

// Null stands for either a missing agent or a missing configuration; callers treat the two alike.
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

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVideoPreviewBackend::effectsManager() { return mainManager(); }

std::optional<bool> VLSTVideoPreviewBackend::isMirrorMyVideo() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  // Any answer other than 1 reads as not mirrored; nullopt is kept for a missing configuration.
  return config->IsMirrorMyVideoEnabled(kScene, nullptr) == kMirrored;
}

ps::IPSVideoDeviceController* VLSTVideoPreviewBackend::previewDeviceController(NSView& view,
                                                                               Bsk::CStringT<char>* deviceID) {
  auto* agent = appMgr()->ipsVideoAgent();
  auto* cameras = agent ? agent->GetVideoDeviceMgr() : nullptr;
  if (!cameras) return nullptr;
  auto camera = feedingCamera(view);
  // Written before the choice below, so a caller that receives the scene's controller also sees an
  // empty id. turnPreview depends on that to know there is no camera to save under.
  if (deviceID) *deviceID = Bsk::CStringT<char>(camera);
  // A named camera's result is final, even if null; the scene's camera is used only when the
  // render names none.
  if (!camera.empty()) return cameras->GetDeviceController(Bsk::CStringT<char>(camera));
  return cameras->GetDeviceControllerOfScene(kScene);
}

std::optional<std::uint32_t> VLSTVideoPreviewBackend::labelRotation(NSView& view) {
  auto* controller = previewDeviceController(view, nullptr);
  if (!controller) return std::nullopt;
  // The cast keeps the bits, so -1 would come out as 4294967295.
  return static_cast<std::uint32_t>(controller->GetRotationAction());
}

// False means only that no controller was found, and nothing was changed; a turn that could not be
// saved still returns true. The next function must not be null. If it maps 1 to 2, the controller
// is given 2 and the same 2 is stored under the camera's id.
bool VLSTVideoPreviewBackend::turnPreview(NSView& view, std::uint32_t (*next)(std::uint32_t)) {
  Bsk::CStringT<char> camera;
  auto* controller = previewDeviceController(view, &camera);
  if (!controller) return false;
  auto turned = next(static_cast<std::uint32_t>(controller->GetRotationAction()));
  controller->ApplyRotationAction(static_cast<std::int32_t>(turned));
  auto cameraID = camera.str();
  // The picture turns all the same; only a known camera keeps it.
  if (cameraID.empty()) return true;
  if (auto* config = videoConfig())
    config->SetVideoCameraRotationAction(Bsk::CStringT<char>(cameraID), static_cast<std::int32_t>(turned));
  return true;
}

// A read, change and write of the whole configuration, so fields not touched here keep their
// current values.
void VLSTVideoPreviewBackend::writeKeyColour(NSView& view, NSPoint point) {
  auto app = appMgr();
  auto* renders = app->ipsRenderMgr();
  if (!renders) return;
  auto* backgrounds = app->ipsVideoBkgndConfig();
  // Without the interface: type 0, empty strings, smart keying, no colour.
  ps::PSVBConfig config = backgrounds ? backgrounds->GetVBConfig(kScene, nullptr) : ps::PSVBConfig{};
  // Set explicitly because 0 is a real mode and a default configuration starts in smart keying. It
  // is set even when the view has no render, in which case the earlier key colour is written back
  // unchanged.
  config.greenScreen = kKeyedByColour;
  if (auto* render = renders->GetVideoWindowRender(&view)) {
    ps::PickColor picked{};
    render->GetPickColor(picked, static_cast<float>(point.x), static_cast<float>(point.y));
    config.pickColor = picked;
  }
  if (backgrounds) backgrounds->SetVBConfig(kScene, config);
}

void VLSTVideoPreviewBackend::setPickColorEnabled(bool enabled) {
  // Nothing changes locally; listeners must use this same path and the "enabled" key.
  VLXProcEventBus::fromPTBus()->publishCallToPath(kPickColorPath, {{"enabled", enabled}});
}

bool VLSTVideoPreviewBackend::isVideoEnableAlphaMask() {
  auto manager = mainManager();
  // A missing manager reads as false, the same as the feature being off; the two queries below
  // follow this rule.
  return manager && manager->isVideoEnableAlphaMask();
}

bool VLSTVideoPreviewBackend::isVideoCutout() {
  auto manager = mainManager();
  return manager && manager->isVideoCutout();
}

bool VLSTVideoPreviewBackend::isImmersiveDisableVB() {
  auto manager = mainManager();
  return manager && manager->isImmersiveDisableVB();
}
