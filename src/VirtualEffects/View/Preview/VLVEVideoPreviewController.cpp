/*
 * Emits the meeting's effects-page preview template code, which the header declares extern.
 */
#include "VirtualEffects/View/Preview/VLVEVideoPreviewController.h"

template class VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend>;
