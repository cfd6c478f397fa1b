#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLVEEventHandlingViewDelegate.h"

// The meeting's effects-page preview root: clicks and cursor rectangles go
// to its delegate first.
class VLVEEventHandlingView : public VLEventHandlingViewCore<VLVEEventHandlingView, VLVEEventHandlingViewDelegate> {
 public:
  using VLEventHandlingViewCore::VLEventHandlingViewCore;
};
