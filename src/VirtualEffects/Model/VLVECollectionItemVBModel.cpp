/*
 * Instantiates the background tile template with the meeting process's manager and backend.
 */
#include "VirtualEffects/Model/VLVECollectionItemVBModel.h"

template class VLVirtualEffectsVBModel<VLVECollectionItemModel, IVLVirtualEffectsMgr, VLVEConferenceBackend>;
