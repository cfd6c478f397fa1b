#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"

class VLVEEventHandlingView;

// What the meeting's event-handling view hands its delegate first.
class VLVEEventHandlingViewDelegate : public VLEventHandlingViewDelegateCore<VLVEEventHandlingView> {};
