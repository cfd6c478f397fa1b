/*
 * Works the camera preview of the effects window and reads its state. The meeting process and the
 * main process each have their own preview controller class, so the API holds either one in a
 * variant and visits it with generic code. onWindow is the way in from a manager: it needs a
 * visible window, lays it out, and picks the class that fits the process. Reading goes through one
 * template for what the two classes share and an overloaded readCopy for what differs.
 */
#include "testing/Effects/EffectsPreviewTestApi.h"

#include <cstdio>
#include <type_traits>

#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingHelper.h"
#include "Egret/Controls.h"
#include "Egret/VLConfSession.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoDeviceController.h"

namespace velt_testing {

namespace {

// A named colour is given by its token, and only an unnamed one by its light value: 0x0A1B2C reads
// "#0A1B2C", padded to six digits. Even a full eight-digit value fits the buffer.
std::string hex(const std::optional<NSColor>& colour) {
  if (!colour) return "none";
  if (!colour->token().empty()) return colour->token();
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", colour->light());
  return text;
}

// What only the meeting's copy has: the session, the view's rotation and the
// meeting's background record.
void readCopy(VLVEVideoPreviewController& preview, PreviewState& s) {
  // Outside a session the record keeps its default session number.
  if (auto session = preview.previewBackend().confSession()) s.session = session->numberForTesting();
  s.rotation = egret_controls::viewRotation(static_cast<NSView*>(preview.videoPreview().get()));
  auto record = egret_controls::backgroundSetting();
  s.keyColour = {record.color_r_, record.color_g_, record.color_b_, record.color_a_};
  s.smart = record.is_smart_;
}

// The main copy's: whether the service renders the view, the previewed
// camera and its rotation, and scene 1's background record.
void readCopy(VLSTVirtualEffectsVideoPreviewController& preview, PreviewState& s) {
  // The render manager and the background configuration are both asked of the default scene's app;
  // either may be null and is checked before use.
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* renders = app->ipsRenderMgr();
  auto* view = static_cast<NSView*>(preview.videoPreview().get());
  // True only when the backend is set to render through the service and the service really has a
  // render for this very view.
  s.render = preview.previewBackend().psRender() && renders && renders->GetVideoWindowRender(view);
  Bsk::CStringT<char> camera;
  // One call gives both the controller and, through the out parameter, the camera's ID, so it must
  // run before camera is read. Without a controller the rotation reads 0.
  auto* controller = preview.previewBackend().previewDeviceController(*preview.videoPreview(), &camera);
  s.camera = camera.str();
  s.rotation = controller ? controller->GetRotationAction() : 0;
  auto* backgrounds = app->ipsVideoBkgndConfig();
  // Without a configuration a default record is used, so the key colour and the smart flag are
  // filled in either way.
  auto record = backgrounds ? backgrounds->GetVBConfig(1, nullptr) : ps::PSVBConfig{};
  const auto& k = record.pickColor.color;
  s.keyColour = {k.red, k.green, k.blue, k.alpha};
  s.smart = record.greenScreen != 0;
}

template <class Controller>
PreviewState read(Controller& preview) {
  // The controller's static type selects the readCopy overload, so no process check is needed
  // here.
  PreviewState s;
  auto root = preview.view();
  auto f = root->frame();
  auto rotate = preview.rotateButton();
  auto swatch = preview.pickColorButton();
  auto manager = preview.previewBackend().effectsManager();
  // The last cursor rect added is the one reported; the empty check must come first, as back on an
  // empty list is undefined.
  s.cursor = root->cursorRects().empty() ? "none" : root->cursorRects().back().cursor->name();
  readCopy(preview, s);
  s.previewing = preview.previewing();
  s.frame = {f.origin.x, f.origin.y, f.size.width, f.size.height};
  s.label = rotate->accessibilityLabel();
  s.rotateHidden = rotate->isHidden();
  s.rotateImage = rotate->image() ? rotate->image()->name() : std::string();
  s.stripHidden = preview.pickColorBgView()->isHidden();
  s.swatch = hex(swatch->backgroundColor());
  // With no effects manager, picking reads false.
  s.picking = manager && manager->isPickingVBColor();
  // Counts the monitors of the whole process, not just this preview's, so compare it with an
  // earlier reading rather than with a fixed number.
  s.monitors = NSEventMonitoringCenter::monitorIDs().size();
  return s;
}

}  // namespace

EffectsPreviewTestApi::EffectsPreviewTestApi(std::shared_ptr<VLVEVideoPreviewController> preview)
    : preview_(std::move(preview)) {}
EffectsPreviewTestApi::EffectsPreviewTestApi(std::shared_ptr<VLSTVirtualEffectsVideoPreviewController> preview)
    : preview_(std::move(preview)) {}

Result<EffectsPreviewTestApi> EffectsPreviewTestApi::onWindow(VLVirtualEffectsMgrCore& manager) {
  auto window = manager.virtualEffectsWindow();
  auto page = window ? window->virtualEffectsViewController() : nullptr;
  // page is null whenever window is, so testing it first also guards the window's visibility call.
  if (!page || !window->isVisible()) return Result<EffectsPreviewTestApi>::refused("no effects window on screen");
  // Frames and points are the constraints' once laid out, as on screen.
  vl_layoutConstraints(window->contentView());
  auto preview = page->videoPreviewController();
  // Each process's page holds its own copy.
  if (VLSettingHelper::isConfProcess()) {
    if (auto meeting = std::dynamic_pointer_cast<VLVEVideoPreviewController>(preview))
      return EffectsPreviewTestApi(std::move(meeting));
  } else if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsVideoPreviewController>(preview)) {
    return EffectsPreviewTestApi(std::move(main));
  }
  return Result<EffectsPreviewTestApi>::refused("no preview on screen");
}

void EffectsPreviewTestApi::click(Control control) {
  // Both controller classes offer the same two buttons, so one generic lambda serves either; a
  // control other than Rotate clicks the colour swatch.
  std::visit(
      [control](const auto& preview) {
        if (control == Control::Rotate)
          preview->rotateButton()->performClick();
        else
          preview->pickColorButton()->performClick();
      },
      preview_);
}

void EffectsPreviewTestApi::mouse(NSPoint at, NSEvent::Type type) {
  std::visit(
      [&](const auto& preview) {
        auto root = preview->view();
        // The point is given in the preview's own coordinates and converted to the window's, which
        // is what a nil target view means. The event goes through the application, as real input
        // does, rather than straight to the view.
        NSApplication::shared().sendEvent(NSEvent::mouse(type, root->convertPointToView(at, nullptr)), root->window());
      },
      preview_);
}

Result<> EffectsPreviewTestApi::switchCamera(const std::optional<std::string>& id,
                                             const std::optional<std::string>& name) {
  // The switch is looked up through the router, so it works without touching the preview held here
  // and is refused when nothing is registered for the protocol.
  auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>();
  if (!switcher) return Result<>::refused("no camera switch");
  switcher->changeCameraDeviceId(id, name);
  return Result<>::done();
}

PreviewState EffectsPreviewTestApi::state() const {
  // Reads the live controller on each call; earlier records do not change with it.
  return std::visit([](const auto& preview) { return read(*preview); }, preview_);
}

}  // namespace velt_testing
