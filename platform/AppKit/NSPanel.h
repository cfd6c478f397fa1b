#pragma once

#include "AppKit/NSWindow.h"

class NSPanel : public NSWindow {
 public:
  using NSWindow::NSWindow;
};
