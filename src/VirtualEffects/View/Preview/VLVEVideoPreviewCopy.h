#pragma once

#include "VirtualEffects/View/Preview/VLEventHandlingViewCore.h"
#include "VirtualEffects/View/Preview/VLEventHandlingViewDelegateCore.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewControllerCore.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

// The meeting process's camera previews: the classes its backend names,
// over the conference of the session each preview started with.

// Made once, in VLVEVideoPreviewCopy.cpp.
extern template class VLVideoPreviewControllerCore<VLVEVideoPreviewBackend>;

// The plain preview the realistic-avatar screens embed. The session whose
// video interface holds it is its backend's (previewBackend().confSession()).
class VLVideoPreviewController : public VLVideoPreviewControllerCore<VLVEVideoPreviewBackend> {};

class VLVEEventHandlingView;

// What the meeting's event-handling view hands its delegate first.
class VLVEEventHandlingViewDelegate : public VLEventHandlingViewDelegateCore<VLVEEventHandlingView> {};

// The meeting's effects-page preview root: clicks and cursor rectangles go
// to its delegate first.
class VLVEEventHandlingView : public VLEventHandlingViewCore<VLVEEventHandlingView, VLVEEventHandlingViewDelegate> {
 public:
  using VLEventHandlingViewCore::VLEventHandlingViewCore;
};

// Made once, in VLVEVideoPreviewCopy.cpp, over the views above.
extern template class VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend>;

// The preview at the top of the Background & Effects page.
class VLVEVideoPreviewController : public VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend> {};
