#include "VirtualEffects/View/Preview/VLVEEffectsPreviewBackend.h"

#include "App/IVLMTRouterCenter.h"
#include "App/VLMTSettingProtocol.h"
#include "AppKit/NSView.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

namespace {
std::shared_ptr<VLMTSettingProtocol> meetingWindow() {
  return VLRouterCenter::shared().singletonForProtocol<VLMTSettingProtocol>();
}
}  // namespace

std::shared_ptr<IVLVirtualEffectsMgrBase> VLVEEffectsPreviewBackend::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

std::optional<bool> VLVEEffectsPreviewBackend::isMirrorMyVideo() {
  auto* api = PreviewBackend::currentVideoApi();
  if (!api) return std::nullopt;
  auto* settings = api->GetVideoSettingAPI();
  bool locked = false;  // the button does not care
  return settings && settings->IsMirrorMyVideoEnabled(locked) != 0;
}

std::optional<std::uint32_t> VLVEEffectsPreviewBackend::labelRotation(NSView& view) {
  auto* api = PreviewBackend::currentVideoApi();
  if (!api) return std::nullopt;
  return api->GetViewRotation(&view);
}

VLVEEffectsPreviewBackend::RotationTarget VLVEEffectsPreviewBackend::rotationTarget(const PreviewBackend& preview,
                                                                                    NSView&) {
  return preview.startedVideoApi();
}

std::uint32_t VLVEEffectsPreviewBackend::rotation(RotationTarget target, NSView& view) {
  return target->GetViewRotation(&view);
}

void VLVEEffectsPreviewBackend::setRotation(RotationTarget target, NSView& view, std::uint32_t rotation) {
  target->ApplyRotation(&view, static_cast<std::int32_t>(rotation));
}

std::string VLVEEffectsPreviewBackend::cameraID(RotationTarget target, NSView& view) {
  return target->GetCameraDeviceIdByView(&view).str();
}

void VLVEEffectsPreviewBackend::saveRotation(RotationTarget target, const std::string& cameraID,
                                             std::uint32_t rotation) {
  target->SaveCameraRotation(Bsk::CStringT<char>(cameraID), static_cast<std::int32_t>(rotation));
}

void VLVEEffectsPreviewBackend::writeKeyColour(const PreviewBackend& preview, NSView& view, NSPoint point) {
  auto* api = preview.startedVideoApi();
  if (!api) return;
  BskVideoBkgndSetting setting;
  api->GetVideoBkgndSetting(setting);
  setting.is_smart_ = false;
  if (auto* render = api->GetRenderObjectByView(&view)) {
    std::uint8_t rgba[4] = {setting.color_r_, setting.color_g_, setting.color_b_, setting.color_a_};
    render->GetPickColor(rgba, static_cast<float>(point.x), static_cast<float>(point.y));
    setting.color_r_ = rgba[0];
    setting.color_g_ = rgba[1];
    setting.color_b_ = rgba[2];
    setting.color_a_ = rgba[3];
  }
  api->SetVideoBkgndSetting(setting);
}

void VLVEEffectsPreviewBackend::setPickColorEnabled(bool enabled) {
  auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  auto video = meeting ? meeting->videoMgr() : nullptr;
  if (video) video->setVideoPickColorEnabled(enabled);
}

bool VLVEEffectsPreviewBackend::isVideoEnableAlphaMask() {
  auto hooks = meetingWindow();
  return hooks && hooks->isVideoEnableAlphaMask();
}

bool VLVEEffectsPreviewBackend::isVideoCutout() {
  auto hooks = meetingWindow();
  return hooks && hooks->isVideoCutout();
}

bool VLVEEffectsPreviewBackend::isImmersiveDisableVB() {
  auto hooks = meetingWindow();
  return hooks && hooks->isImmersiveDisableVB();
}
