#include "VirtualEffects/View/Preview/VLSTVideoPreviewCopy.h"

// The copy's preview templates, made once here.
template class VLVideoPreviewControllerCore<VLSTVideoPreviewBackend>;
template class VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewBackend>;
