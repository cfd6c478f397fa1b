#pragma once

#include "AppKit/NSLevelIndicator.h"

// Draws nothing: the wizard's meter draws itself whole.
class VLWizardLevelIndicatorCell : public NSLevelIndicatorCell {
 public:
  void drawWithFrame(NSRect, NSView&) override {}
};
