#pragma once

#include <memory>

#include "AppKit/NSView.h"
#include "Dunlin/View.h"

// The engine's native host view: it builds the native tree of one engine
// view and keeps the view's node alive while it exists.
class VuiNSView : public NSView {
 public:
  // nil when the engine view builds nothing.
  static std::shared_ptr<VuiNSView> initWithView(const vui::View& view);

  const std::shared_ptr<vui::Node>& rootNode() const { return node_; }
  int viewType() const { return viewType_; }

 protected:
  // The initialiser's work, for subclasses' factories; NO when it fails.
  bool initHostView(const vui::View& view);
  std::string describeSelf() const override;

 private:
  std::shared_ptr<vui::Node> node_;
  int viewType_ = 0;
};
