#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

// The main process's camera previews: the classes its backend names, drawn
// by the settings service's default scene. The plain preview, which follows
// the service's cameras, is VLSTVideoPreviewController.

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

// Made once, in VLSTVideoPreviewCopy.cpp.
extern template class VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend>;

// The preview at the top of the Background & Effects page. The camera it
// shows is its backend's (previewBackend().previewDeviceController()).
class VLSTVirtualEffectsVideoPreviewController : public VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend> {};
