#pragma once

#include "AppKit/NSSavePanel.h"

// An open panel (file or folder chooser).
class NSOpenPanel : public NSSavePanel {
 public:
  using NSSavePanel::NSSavePanel;
};
