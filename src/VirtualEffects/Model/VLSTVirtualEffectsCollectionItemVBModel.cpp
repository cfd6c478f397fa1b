/*
 * Instantiates the background tile template with the main process's manager and service backend.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVBModel.h"

template class VLVirtualEffectsVBModel<VLSTVirtualEffectsCollectionItemModel, IVLSTVirtualEffectsMgr,
                                       VLSTVEServiceBackend>;
