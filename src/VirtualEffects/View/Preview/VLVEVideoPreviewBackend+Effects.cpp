/*
 * Implements the effects page's side of the meeting backend. Turning the picture and writing the
 * key colour go through the session stored at start, while mirror and label rotation look up the
 * current session, so the two can differ after a session change. The manager, the picking switch
 * and the window's facts come from router singletons, fetched anew for each call.
 */
#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"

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

std::shared_ptr<IVLVirtualEffectsMgrBase> VLVEVideoPreviewBackend::effectsManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

std::optional<bool> VLVEVideoPreviewBackend::isMirrorMyVideo() {
  auto* api = currentVideoApi();
  if (!api) return std::nullopt;
  auto* settings = api->GetVideoSettingAPI();
  bool locked = false;  // the button does not care
  // An interface without a settings API reads as false, not as nullopt.
  return settings && settings->IsMirrorMyVideoEnabled(locked) != 0;
}

std::optional<std::uint32_t> VLVEVideoPreviewBackend::labelRotation(NSView& view) {
  auto* api = currentVideoApi();
  if (!api) return std::nullopt;
  return api->GetViewRotation(&view);
}

// Reads the view's rotation, maps it through next and uses the one result for both the picture and
// the stored value. With a next that adds 90, a view at 90 is turned to 180 and 180 is saved for
// its camera.
bool VLVEVideoPreviewBackend::turnPreview(NSView& view, std::uint32_t (*next)(std::uint32_t)) {
  auto* target = startedVideoApi();
  if (!target) return false;
  auto turned = next(target->GetViewRotation(&view));
  target->ApplyRotation(&view, static_cast<std::int32_t>(turned));
  auto camera = target->GetCameraDeviceIdByView(&view).str();
  // The picture turns all the same; only a known camera keeps it.
  if (!camera.empty()) target->SaveCameraRotation(Bsk::CStringT<char>(camera), static_cast<std::int32_t>(turned));
  return true;
}

void VLVEVideoPreviewBackend::writeKeyColour(NSView& view, NSPoint point) {
  auto* api = startedVideoApi();
  if (!api) return;
  // The whole record is read, changed and written back, so the fields not touched here keep their
  // values.
  BskVideoBkgndSetting setting;
  api->GetVideoBkgndSetting(setting);
  setting.is_smart_ = false;
  if (auto* render = api->GetRenderObjectByView(&view)) {
    // Seeded with the present colour, so a pick that leaves the buffer alone writes the old colour
    // back.
    std::uint8_t rgba[4] = {setting.color_r_, setting.color_g_, setting.color_b_, setting.color_a_};
    render->GetPickColor(rgba, static_cast<float>(point.x), static_cast<float>(point.y));
    setting.color_r_ = rgba[0];
    setting.color_g_ = rgba[1];
    setting.color_b_ = rgba[2];
    setting.color_a_ = rgba[3];
  }
  api->SetVideoBkgndSetting(setting);
}

void VLVEVideoPreviewBackend::setPickColorEnabled(bool enabled) {
  auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  auto video = meeting ? meeting->videoMgr() : nullptr;
  if (video) video->setVideoPickColorEnabled(enabled);
}

bool VLVEVideoPreviewBackend::isVideoEnableAlphaMask() {
  // With no meeting window registered, this fact and the two below read as false.
  auto hooks = meetingWindow();
  return hooks && hooks->isVideoEnableAlphaMask();
}

bool VLVEVideoPreviewBackend::isVideoCutout() {
  auto hooks = meetingWindow();
  return hooks && hooks->isVideoCutout();
}

bool VLVEVideoPreviewBackend::isImmersiveDisableVB() {
  auto hooks = meetingWindow();
  return hooks && hooks->isImmersiveDisableVB();
}
