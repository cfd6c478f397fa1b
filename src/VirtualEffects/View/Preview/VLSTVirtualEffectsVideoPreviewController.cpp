/*
 * Emits the effects-page preview's template code, which the header declares extern.
 */
#include "VirtualEffects/View/Preview/VLSTVirtualEffectsVideoPreviewController.h"

template class VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend>;
