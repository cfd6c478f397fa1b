#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLSTVirtualEffectsEventHandlingViewDelegate.h"

// The main process's effects-page preview root: clicks and cursor
// rectangles go to its delegate first.
class VLSTVirtualEffectsEventHandlingView
    : public VLEventHandlingViewCore<VLSTVirtualEffectsEventHandlingView, VLSTVirtualEffectsEventHandlingViewDelegate> {
 public:
  using VLEventHandlingViewCore::VLEventHandlingViewCore;
};
