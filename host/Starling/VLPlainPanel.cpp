/*
 * Creates the panel with a content view of the same size, wraps content changes in the
 * controllers' appearance steps and closes on Escape when that is switched on.
 */
#include "Starling/VLPlainPanel.h"

#include "AppKit/NSEvent.h"
#include "Starling/VLBaseViewController.h"

namespace {
constexpr std::uint16_t kEscapeKey = 53;
}

std::shared_ptr<VLPlainPanel> VLPlainPanel::initWithContentRect(NSRect contentRect, unsigned styleMask) {
  auto panel = std::make_shared<VLPlainPanel>(contentRect, styleMask);
  panel->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
  return panel;
}

void VLPlainPanel::setContentView(std::shared_ptr<NSView> view) {
  // Held here so the old view outlives the swap.
  auto leaving = contentView();
  VLBaseViewController::swapViews(leaving, view, [&] { NSPanel::setContentView(std::move(view)); });
}

void VLPlainPanel::keyDown(const NSEvent& event) {
  if (responseESC_ && event.keyCode == kEscapeKey) {
    close();
    return;
  }
  NSPanel::keyDown(event);
}
