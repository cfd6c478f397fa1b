#pragma once

// What the preview tests share: a controller's view shown in a window of its
// own, and each copy's back end as the typed tests read it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewCopy.h"
#include "ps/Controls.h"
#include "ps/IPSRenderMgr.h"
#include "src/VirtualEffects/EffectsFixture.h"

// A main-process preview whose view is gone once its subviews are built, as
// a subclass handing out no view would be: no render wrapper can be made.
template <class Controller>
class ViewlessPreview : public Controller {
 public:
  void initSubviews() override {
    Controller::initSubviews();
    built_ = true;
  }
  const std::shared_ptr<VLBaseView>& videoPreview() override {
    static const std::shared_ptr<VLBaseView> kNone;
    return viewless && built_ ? kNone : Controller::videoPreview();
  }
  bool viewless = false;

 private:
  bool built_ = false;
};

// The meeting's copy: the conference of the current session.
struct MeetingPreviewCopy {
  using Controller = VLVideoPreviewController;
  static constexpr const char* kClassName = "VLVideoPreviewController";
  static constexpr const char* kUnreachableLog = "pVideoApi == nil, self=<";
  static void setUp() { egret_controls::setMeetingPresent(true); }
  static void makeBackendUnreachable(Controller&) { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  static bool drawsAnyView() { return !egret_controls::previewViews().empty(); }
  // The preview calls the back end was given, in order.
  static std::vector<std::string> calls() {
    static const char* const kPreviewCalls[] = {"StartPreviewDevice", "StopPreviewDevice", "ReleaseView",
                                                "HandleViewEvent"};
    std::vector<std::string> out;
    for (const auto& call : egret_controls::calls())
      for (const char* name : kPreviewCalls)
        if (call.rfind(name, 0) == 0) out.push_back(call);
    return out;
  }
  static std::vector<std::string> startCalls(const void* view) {
    return {"StartPreviewDevice " + egret_controls::viewName(view) + " 1 0 in session 1"};
  }
  static std::vector<std::string> stopCalls(const void* view) {
    auto name = egret_controls::viewName(view);
    return {"StopPreviewDevice " + name + " 0 1 1 in session 1", "ReleaseView " + name + " in session 1"};
  }
  static std::vector<std::string> sizeCalls(const void* view) {
    return {"HandleViewEvent " + egret_controls::viewName(view) + " 6 0 0 0 in session 1"};
  }
};

// The calls the module made on the settings service that start with prefix.
inline std::vector<std::string> serviceCalls(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& call : ps_controls::events())
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  return out;
}

// The main process's copy: the settings service's scene 1, a camera plugged in.
struct MainPreviewCopy {
  using Controller = ViewlessPreview<VLSTVideoPreviewController>;
  static constexpr const char* kClassName = "VLSTVideoPreviewController";
  static constexpr const char* kUnreachableLog = "self.psRender == nil, self=<";
  static void setUp() {
    ps_controls::installSimulatedService();
    ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
    ps_controls::setCameras({{"cam", "FaceTime HD", ""}});
    ps_controls::clearEvents();
  }
  // The service is never out of reach of a start; a view to draw in can be.
  static void makeBackendUnreachable(Controller& controller) { controller.viewless = true; }
  static bool drawsAnyView() {
    auto* renders = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr();
    return renders && renders->GetRenderCount() != 0;
  }
  static std::vector<std::string> calls() {
    static const char* const kPreviewCalls[] = {"CreateVideoWindowRender", "StartPreview", "StopPreview",
                                                "ReleaseVideoWindowRender", "Render Notify"};
    std::vector<std::string> out;
    for (const auto& call : ps_controls::events())
      for (const char* name : kPreviewCalls)
        if (call.rfind(name, 0) == 0) out.push_back(call);
    return out;
  }
  // The first render the service makes is number 1.
  static std::vector<std::string> startCalls(const void*) {
    return {"CreateVideoWindowRender 1", "StartPreview 1 1 14 \"\" 0 0"};
  }
  static std::vector<std::string> stopCalls(const void*) { return {"StopPreview 1", "ReleaseVideoWindowRender 1"}; }
  static std::vector<std::string> sizeCalls(const void*) { return {"Render Notify 1 6 0 0"}; }
};

// Shows and hides a controller's view in a visible window as a page would.
template <class Controller>
class PreviewWindow {
 public:
  explicit PreviewWindow(NSRect frame = {{20, 30}, {200, 100}}) : frame_(frame) {}
  std::shared_ptr<Controller> controller = std::make_shared<Controller>();
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {400, 300}}, NSWindowStyleMaskTitled);

  void show() {
    window->makeKeyAndOrderFront();
    auto view = controller->view();
    controller->viewAppear([&] {
      view->setFrame(frame_);
      window->contentView()->addSubview(view);
    });
  }
  void hide() {
    controller->viewDisappear([&] { controller->view()->removeFromSuperview(); });
  }
  // The preview view as the back end names it.
  const void* previewHandle() { return static_cast<NSView*>(controller->videoPreview().get()); }

 private:
  NSRect frame_;
};
