// The camera preview of the Background & Effects page and the camera switch,
// as operations of the effects hook: {"op": "preview"} answers the preview
// at the top of the stand-alone window's page; "preview-click" (control "rotate" or "color") clicks
// a button of it; "preview-mouse" (x, y in the preview, "move") presses the
// mouse there, or only moves the pointer; "camera-switch" (id, name)
// switches the camera as the Video tile does. Meeting process only: the
// main process's preview is not here yet.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Egret/VLConfSession.h"
#include "Helper/VLSettingHelper.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewController.h"
#include "VirtualEffects/View/VLVideoSettingProtocol.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

namespace {

// The preview at the top of the window's page.
std::shared_ptr<VLVEVideoPreviewController> shownPreview(VLVirtualEffectsMgrCore& manager, std::string& error) {
  if (!VLSettingHelper::isConfProcess()) {
    error = "no preview in the main process";
    return nullptr;
  }
  auto window = manager.virtualEffectsWindow();
  auto page = window ? window->virtualEffectsViewController() : nullptr;
  if (!page || !window->isVisible()) {
    error = "no effects window on screen";
    return nullptr;
  }
  // Frames and points are the constraints' once laid out, as on screen.
  vl_layoutConstraints(window->contentView());
  return std::dynamic_pointer_cast<VLVEVideoPreviewController>(page->videoPreviewController());
}

std::string hex(const std::optional<NSColor>& colour) {
  if (!colour) return "none";
  if (!colour->token().empty()) return colour->token();
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", colour->light());
  return text;
}

nlohmann::json describe(VLVEVideoPreviewController& preview) {
  auto root = preview.view();
  auto f = root->frame();
  auto session = preview.confSession();
  auto rotate = preview.rotateButton();
  auto swatch = preview.pickColorButton();
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  auto record = egret_controls::backgroundSetting();
  std::string cursor = "none";
  if (!root->cursorRects().empty()) cursor = root->cursorRects().back().cursor->name();
  return {{"previewing", preview.previewing()},
          {"frame", {f.origin.x, f.origin.y, f.size.width, f.size.height}},
          {"session", session ? nlohmann::json(session->numberForTesting()) : nlohmann::json()},
          {"rotation", egret_controls::viewRotation(static_cast<NSView*>(preview.videoPreview().get()))},
          {"label", rotate->accessibilityLabel()},
          {"rotateButton",
           {{"hidden", rotate->isHidden()}, {"image", rotate->image() ? rotate->image()->name() : std::string()}}},
          {"strip", preview.pickColorBgView()->isHidden() ? "hidden" : "shown"},
          {"swatch", hex(swatch->backgroundColor())},
          {"keyColour", {record.color_r_, record.color_g_, record.color_b_, record.color_a_}},
          {"smart", record.is_smart_},
          {"picking", manager && manager->isPickingVBColor()},
          {"cursor", cursor},
          {"monitors", NSEventMonitoringCenter::monitorIDs().size()}};
}

nlohmann::json previewOp(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  std::string error;
  auto preview = shownPreview(manager, error);
  if (!preview) return {{"error", error}};
  auto op = request.value("op", std::string());
  if (op == "preview-click") {
    auto control = request.value("control", std::string());
    if (control == "rotate")
      preview->rotateButton()->performClick();
    else if (control == "color")
      preview->pickColorButton()->performClick();
    else
      return {{"error", "no such control: " + control}};
  } else if (op == "preview-mouse") {
    if (!request.contains("x") || !request.contains("y") || !request["x"].is_number() || !request["y"].is_number())
      return {{"error", "a point is needed"}};
    auto root = preview->view();
    NSPoint at{request["x"].get<double>(), request["y"].get<double>()};
    auto type = request.value("move", false) ? NSEvent::Type::MouseMoved : NSEvent::Type::LeftMouseDown;
    NSApplication::shared().sendEvent(NSEvent::mouse(type, root->convertPointToView(at, nullptr)), root->window());
  }
  return describe(*preview);
}

nlohmann::json cameraSwitch(VLVirtualEffectsMgrCore&, const nlohmann::json& request) {
  auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>();
  if (!switcher) return {{"error", "no camera switch"}};
  auto text = [&](const char* key) -> std::optional<std::string> {
    if (!request.contains(key) || !request[key].is_string()) return std::nullopt;
    return request[key].get<std::string>();
  };
  switcher->changeCameraDeviceId(text("id"), text("name"));
  return {{"switched", true}};
}

const bool kRegistered = VeltSettingRegisterEffectsOp("preview", previewOp) &&
                         VeltSettingRegisterEffectsOp("preview-click", previewOp) &&
                         VeltSettingRegisterEffectsOp("preview-mouse", previewOp) &&
                         VeltSettingRegisterEffectsOp("camera-switch", cameraSwitch);

}  // namespace
