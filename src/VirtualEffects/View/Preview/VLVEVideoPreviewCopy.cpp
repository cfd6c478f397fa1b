#include "VirtualEffects/View/Preview/VLVEVideoPreviewCopy.h"

// The copy's preview templates, made once here.
template class VLVideoPreviewControllerCore<VLVEVideoPreviewBackend>;
template class VLVirtualEffectsVideoPreviewCore<VLVEVideoPreviewBackend>;
