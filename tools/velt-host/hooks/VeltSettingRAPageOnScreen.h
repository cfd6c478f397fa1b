#pragma once

#include <memory>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLBaseView.h"

// A realistic-avatar page of the given class on screen, the wizard's or one
// shown alone: the newest visible window's, in a view that is not hidden.
template <class Page>
std::shared_ptr<Page> VeltSettingRAPageIn(const std::shared_ptr<NSView>& view) {
  if (!view || view->isHidden()) return nullptr;
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto page = std::dynamic_pointer_cast<Page>(base->controller())) return page;
  for (const auto& sub : view->subviews())
    if (auto page = VeltSettingRAPageIn<Page>(sub)) return page;
  return nullptr;
}

template <class Page>
std::shared_ptr<Page> VeltSettingRAPageOnScreen() {
  auto windows = NSApplication::shared().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->isVisible())
      if (auto page = VeltSettingRAPageIn<Page>((*it)->contentView())) return page;
  return nullptr;
}
