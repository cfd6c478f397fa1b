#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"

class VLSTVirtualEffectsEventHandlingView;

// What the main process's event-handling view hands its delegate first.
class VLSTVirtualEffectsEventHandlingViewDelegate
    : public VLEventHandlingViewDelegateCore<VLSTVirtualEffectsEventHandlingView> {};
