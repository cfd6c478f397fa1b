#pragma once

#include <memory>
#include <string>

#include "Dunlin/VuiNSView.h"

// The native view that carries one declarative panel inside a page. Pages
// place it with VLSettingPlacePanelHostView and unload the panel by removing
// it from its parent.
class VUIRootView : public VuiNSView {
 public:
  // nil, with nothing stored, when the engine view builds nothing.
  static std::shared_ptr<VUIRootView> initWithView(const vui::View& view, std::string className);

  // The class name of the page controller that hosts the panel.
  std::string className() const { return className_; }
  void setClassName(std::string className) { className_ = std::move(className); }

 private:
  std::string className_;
};

// How every page hosts a panel: the host view is layer-backed and clips to
// its bounds; its left edge, width and top are the page root view's and its
// height is 2 points less. The panel scrolls inside itself.
void VLSettingPlacePanelHostView(const std::shared_ptr<NSView>& hostView, const std::shared_ptr<NSView>& mainView);
