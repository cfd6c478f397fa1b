/*
 * Keeps one lazily made colour panel for the process and passes a picked colour to its action.
 */
#include "AppKit/NSColorPanel.h"

namespace {
std::shared_ptr<NSColorPanel>& shared() {
  static auto* panel = new std::shared_ptr<NSColorPanel>();
  return *panel;
}
}  // namespace

std::shared_ptr<NSColorPanel> NSColorPanel::sharedColorPanel() {
  if (!shared()) shared() = std::make_shared<NSColorPanel>();
  return shared();
}
bool NSColorPanel::sharedColorPanelExists() { return shared() != nullptr; }
void NSColorPanel::resetForTesting() { shared().reset(); }

void NSColorPanel::pickColorForTesting(NSColor color) {
  color_ = std::move(color);
  if (action_) {
    // Runs a copy, so the action may replace action_ while it is running.
    auto action = action_;
    action(*this);
  }
}
