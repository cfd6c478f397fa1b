#pragma once

#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

class VLSTVirtualEffectsEventHandlingView;

// What the main process's event-handling view hands its delegate first.
class VLSTVirtualEffectsEventHandlingViewDelegate
    : public VLEventHandlingViewDelegateCore<VLSTVirtualEffectsEventHandlingView> {};

// The main process's effects-page preview root: clicks and cursor
// rectangles go to its delegate first.
class VLSTVirtualEffectsEventHandlingView
    : public VLEventHandlingViewCore<VLSTVirtualEffectsEventHandlingView, VLSTVirtualEffectsEventHandlingViewDelegate> {
 public:
  using VLEventHandlingViewCore::VLEventHandlingViewCore;
};

extern template class VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend>;

// The main process's preview at the top of the Background & Effects page.
// The camera it shows is its backend's (previewBackend().previewDeviceController()).
class VLSTVirtualEffectsVideoPreviewController : public VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend> {};
