#pragma once

#include <memory>

#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewControllerCore.h"

extern template class VLVideoPreviewControllerCore<VLVEVideoPreviewBackend>;

// The meeting process's camera preview, over the conference of the session
// it started with. The realistic-avatar screens embed plain ones.
// The session whose video interface holds the preview is its backend's
// (previewBackend().confSession()).
class VLVideoPreviewController : public VLVideoPreviewControllerCore<VLVEVideoPreviewBackend> {};
