/*
 * Emits the meeting's plain preview template code, which the header declares extern.
 */
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"

template class VLVideoPreviewControllerCore<VLVEVideoPreviewBackend>;
