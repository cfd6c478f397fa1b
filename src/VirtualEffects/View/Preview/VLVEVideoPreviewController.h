#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

class VLVEEventHandlingView;

// What the meeting's event-handling view hands its delegate first.
class VLVEEventHandlingViewDelegate : public VLEventHandlingViewDelegateCore<VLVEEventHandlingView> {};

// The meeting's effects-page preview root: clicks and cursor rectangles go
// to its delegate first.
class VLVEEventHandlingView : public VLEventHandlingViewCore<VLVEEventHandlingView, VLVEEventHandlingViewDelegate> {
 public:
  using VLEventHandlingViewCore::VLEventHandlingViewCore;
};

extern template class VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend>;

// The meeting process's preview at the top of the Background & Effects page.
class VLVEVideoPreviewController : public VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend> {};
