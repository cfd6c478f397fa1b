#pragma once

#include "VirtualEffects/View/Preview/VLVEEffectsPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

extern template class VLVirtualEffectsVideoPreviewCore<VLVideoPreviewController, VLVEEffectsPreviewBackend>;

// The meeting process's preview at the top of the Background & Effects page.
class VLVEVideoPreviewController
    : public VLVirtualEffectsVideoPreviewCore<VLVideoPreviewController, VLVEEffectsPreviewBackend> {};
