#pragma once

#include "AppKit/NSTableView.h"

// The channel table: Tab and Shift-Tab move focus out of it when the window can.
class VLSelectChannelTableView : public NSTableView {
 public:
  using NSTableView::NSTableView;
  void keyDown(const NSEvent& event) override;
};
