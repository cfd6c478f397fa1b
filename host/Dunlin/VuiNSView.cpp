/*
 * Builds an engine view's node once and keeps it in the host view.
 */
#include "Dunlin/VuiNSView.h"

#include "Dunlin/Controls.h"

std::shared_ptr<VuiNSView> VuiNSView::initWithView(const vui::View& view) {
  auto host = std::make_shared<VuiNSView>();
  return host->initHostView(view) ? host : nullptr;
}

bool VuiNSView::initHostView(const vui::View& view) {
  auto node = view.Build();
  // Recorded before the null check so that failed builds are listed too, with built false.
  dunlin_controls::recordHostView(view.type(), node != nullptr);
  if (!node) return false;
  node_ = std::move(node);
  viewType_ = view.type();
  return true;
}

std::string VuiNSView::describeSelf() const {
  std::string text = "vui view " + std::to_string(viewType_);
  // A node with an empty line adds no trailing space: type 35 then gives just "vui view 35".
  if (auto line = node_ ? node_->describe() : std::string(); !line.empty()) text += " " + line;
  return text;
}
