/*
 * Builds a borderless window whose content view may carry a strip for the widgets, and takes that
 * strip away again in cleanUp.
 */
#include "Starling/VLInvisiblePlainWindow.h"

std::shared_ptr<VLInvisiblePlainWindow> VLInvisiblePlainWindow::initWithContentRect(NSRect contentRect, bool closable,
                                                                                    bool miniaturizable, bool resizable,
                                                                                    bool generateWidgets) {
  unsigned mask = NSWindowStyleMaskBorderless;
  if (closable) mask |= NSWindowStyleMaskClosable;
  if (miniaturizable) mask |= NSWindowStyleMaskMiniaturizable;
  if (resizable) mask |= NSWindowStyleMaskResizable;
  auto window = std::make_shared<VLInvisiblePlainWindow>(contentRect, mask);
  auto content = std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size});
  window->setContentView(content);
  if (generateWidgets) {
    // A strip 28 points high along the top edge, as y grows upward: a content height of 300 puts
    // it at y 272.
    window->widgets_ =
        std::make_shared<NSView>(NSRect{{0, contentRect.size.height - 28}, {contentRect.size.width, 28}});
    content->addSubview(window->widgets_);
  }
  return window;
}

void VLInvisiblePlainWindow::cleanUp() {
  // A window made without widgets has none to remove.
  if (widgets_) widgets_->removeFromSuperview();
  widgets_.reset();
  setDelegate({});
}
