// The camera preview of the Background & Effects page and the camera switch,
// as operations of the effects hook: {"op": "preview"} answers the preview
// of this process on the stand-alone window's page (the page's own, in
// either process); "preview-click" (control "rotate" or
// "color") clicks a button of it; "preview-mouse" (x, y in the preview,
// "move") presses the mouse there, or only moves the pointer;
// "camera-switch" (id, name) switches the camera as the Video tile does.
#include <cstdio>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Egret/VLConfSession.h"
#include "Base/VLSettingHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/Preview/VLSTVirtualEffectsVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewController.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"
#include "ps/Controls.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoDeviceController.h"

namespace {

// The preview on the window's page, in either process the page's own.
template <class Controller>
std::shared_ptr<Controller> shownPreview(VLVirtualEffectsMgrCore& manager, std::string& error) {
  // A missing window leaves page null too, so the test below stops before it would call
  // isVisible() on no window.
  auto window = manager.virtualEffectsWindow();
  auto page = window ? window->virtualEffectsViewController() : nullptr;
  if (!page || !window->isVisible()) {
    error = "no effects window on screen";
    return nullptr;
  }
  // Frames and points are the constraints' once laid out, as on screen.
  vl_layoutConstraints(window->contentView());
  // The cast gives null both for a page without a preview and for a preview of the other process's
  // type; the two share one error.
  auto preview = std::dynamic_pointer_cast<Controller>(page->videoPreviewController());
  if (!preview) error = "no preview on screen";
  return preview;
}

// Prefers the colour's token over its number. Otherwise the number is padded to six digits, so 255
// prints as "#0000FF".
std::string hex(const std::optional<NSColor>& colour) {
  if (!colour) return "none";
  if (!colour->token().empty()) return colour->token();
  // Room enough for "#", the eight hex digits a 32-bit value can need, and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", colour->light());
  return text;
}

// What only the meeting's copy has: the session, the view's rotation and
// the meeting's background record.
nlohmann::json copyFacts(VLVEVideoPreviewController& preview) {
  // describe picks between the two copyFacts overloads by the controller's type. Both give
  // "rotation", "keyColour" and "smart", so a caller can read those in either process; the other
  // keys differ.
  auto session = preview.previewBackend().confSession();
  auto record = egret_controls::backgroundSetting();
  // Without a session the key stays, with a JSON null as its value.
  return {{"session", session ? nlohmann::json(session->numberForTesting()) : nlohmann::json()},
          {"rotation", egret_controls::viewRotation(static_cast<NSView*>(preview.videoPreview().get()))},
          {"keyColour", {record.color_r_, record.color_g_, record.color_b_, record.color_a_}},
          {"smart", record.is_smart_}};
}

// The main copy's: whether the service renders the view, the previewed
// camera and its rotation, and scene 1's background record.
nlohmann::json copyFacts(VLSTVirtualEffectsVideoPreviewController& preview) {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* renders = app->ipsRenderMgr();
  auto* view = static_cast<NSView*>(preview.videoPreview().get());
  // False as well when there is no render object or no render manager; the && order keeps the last
  // call off a null manager.
  bool bound = preview.previewBackend().psRender() && renders && renders->GetVideoWindowRender(view);
  Bsk::CStringT<char> camera;
  // Also fills camera through the pointer, so it has to run before camera.str() is read.
  auto* controller = preview.previewBackend().previewDeviceController(*preview.videoPreview(), &camera);
  auto* backgrounds = app->ipsVideoBkgndConfig();
  // Without a background configuration a default-made record stands in, which keeps the keys below
  // in the answer.
  auto record = backgrounds ? backgrounds->GetVBConfig(1, nullptr) : ps::PSVBConfig{};
  const auto& k = record.pickColor.color;
  // A rotation of 0 also stands for having no device controller.
  return {{"render", bound},
          {"camera", camera.str()},
          {"rotation", controller ? controller->GetRotationAction() : 0},
          {"keyColour", {k.red, k.green, k.blue, k.alpha}},
          {"smart", record.greenScreen != 0}};
}

template <class Controller>
nlohmann::json describe(Controller& preview) {
  auto root = preview.view();
  auto f = root->frame();
  auto rotate = preview.rotateButton();
  auto swatch = preview.pickColorButton();
  auto manager = preview.previewBackend().effectsManager();
  std::string cursor = "none";
  // back() takes the last of the view's cursor rectangles; "none" means there are none.
  if (!root->cursorRects().empty()) cursor = root->cursorRects().back().cursor->name();
  // The process's own facts come first and the common ones are merged in. update() replaces equal
  // keys, so the names in copyFacts must stay different from those below.
  auto answer = copyFacts(preview);
  // "picking" is false without a manager, and "monitors" counts what the monitoring center holds
  // in total, not just what this preview added.
  answer.update({{"previewing", preview.previewing()},
                 {"frame", {f.origin.x, f.origin.y, f.size.width, f.size.height}},
                 {"label", rotate->accessibilityLabel()},
                 {"rotateButton",
                  {{"hidden", rotate->isHidden()}, {"image", rotate->image() ? rotate->image()->name() : std::string()}}},
                 {"strip", preview.pickColorBgView()->isHidden() ? "hidden" : "shown"},
                 {"swatch", hex(swatch->backgroundColor())},
                 {"picking", manager && manager->isPickingVBColor()},
                 {"cursor", cursor},
                 {"monitors", NSEventMonitoringCenter::monitorIDs().size()}});
  return answer;
}

// Finds the preview, acts on it, then describes it. The plain "preview" operation matches neither
// branch and goes straight to the description.
template <class Controller>
nlohmann::json previewOpOf(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  std::string error;
  auto preview = shownPreview<Controller>(manager, error);
  if (!preview) return {{"error", error}};
  auto op = request.value("op", std::string());
  if (op == "preview-click") {
    // A missing control becomes an empty string and ends in the "no such control" error, with
    // nothing clicked.
    auto control = request.value("control", std::string());
    if (control == "rotate")
      preview->rotateButton()->performClick();
    else if (control == "color")
      preview->pickColorButton()->performClick();
    else
      return {{"error", "no such control: " + control}};
  } else if (op == "preview-mouse") {
    // Presence is tested before type, since indexing a const JSON object needs the key to exist.
    // Whole numbers pass too, so x 10 and y 5 are fine.
    if (!request.contains("x") || !request.contains("y") || !request["x"].is_number() || !request["y"].is_number())
      return {{"error", "a point is needed"}};
    auto root = preview->view();
    NSPoint at{request["x"].get<double>(), request["y"].get<double>()};
    // Without "move" the event is a press.
    auto type = request.value("move", false) ? NSEvent::Type::MouseMoved : NSEvent::Type::LeftMouseDown;
    // The point comes in the preview's coordinates, and converting to a null view turns it into
    // the window's, which is what a mouse event carries. No mouse-up follows a press.
    NSApplication::shared().sendEvent(NSEvent::mouse(type, root->convertPointToView(at, nullptr)), root->window());
  }
  return describe(*preview);
}

// The process decides the controller type, along the same line by which VeltSettingEffectsManager
// picks the manager. With the wrong type the cast in shownPreview would find no preview.
nlohmann::json previewOp(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  if (VLSettingHelper::isConfProcess()) return previewOpOf<VLVEVideoPreviewController>(manager, request);
  return previewOpOf<VLSTVirtualEffectsVideoPreviewController>(manager, request);
}

// Does not need the manager or a page on screen: the switch goes through the router's video
// setting service.
nlohmann::json cameraSwitch(VLVirtualEffectsMgrCore&, const nlohmann::json& request) {
  auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>();
  if (!switcher) return {{"error", "no camera switch"}};
  // An absent key and one that is not a string both become nullopt, which stays distinct from an
  // empty string the caller did send.
  auto text = [&](const char* key) -> std::optional<std::string> {
    if (!request.contains(key) || !request[key].is_string()) return std::nullopt;
    return request[key].get<std::string>();
  };
  switcher->changeCameraDeviceId(text("id"), text("name"));
  // Says that the request was handed over; the camera in use afterwards is not read here.
  return {{"switched", true}};
}

// The three preview operations share one function, which reads "op" again to tell them apart.
// Registration stops at the first one that returns false.
const bool kRegistered = VeltSettingRegisterEffectsOp("preview", previewOp) &&
                         VeltSettingRegisterEffectsOp("preview-click", previewOp) &&
                         VeltSettingRegisterEffectsOp("preview-mouse", previewOp) &&
                         VeltSettingRegisterEffectsOp("camera-switch", cameraSwitch);

}  // namespace
