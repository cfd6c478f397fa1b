#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSOutlineView.h"

// The shortcut list. A key-down goes to the intercept block first (YES
// consumes it); the outline shows no disclosure triangles.
class VLHotkeyOutlineView : public NSOutlineView {
 public:
  using InterceptKeyDownBlock = std::function<bool(const NSEvent& event)>;
  using NSOutlineView::NSOutlineView;
  ~VLHotkeyOutlineView() override;

  const InterceptKeyDownBlock& interceptKeyDownBlock() const { return intercept_; }
  void setInterceptKeyDownBlock(InterceptKeyDownBlock block) { intercept_ = std::move(block); }
  void keyDown(const NSEvent& event) override;
  std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier, const void* owner) override;

 private:
  InterceptKeyDownBlock intercept_;
};
