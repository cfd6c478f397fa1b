#pragma once

#include "AppKit/NSScrollView.h"

// The scroller around the shortcut list; its focus ring is a plain
// rectangle around the whole list.
class VLHotkeyScrollView : public NSScrollView {
 public:
  using NSScrollView::NSScrollView;
  ~VLHotkeyScrollView() override;
  NSRect focusRingMaskBounds() const { return bounds(); }
  void drawFocusRingMask() const;

  // Configuration kept as set.
  double lineScroll = 0, pageScroll = 0;
  bool findBarAboveContent = false, bordered = true;
};
