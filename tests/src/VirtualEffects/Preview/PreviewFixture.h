#pragma once

// What the preview tests share: a controller's view shown in a window of its
// own, and each copy's back end as the typed tests read it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "src/VirtualEffects/EffectsFixture.h"

// The meeting's copy: the conference of the current session.
struct MeetingPreviewCopy {
  static void setUp() { egret_controls::setMeetingPresent(true); }
  static void makeBackendUnreachable() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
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
