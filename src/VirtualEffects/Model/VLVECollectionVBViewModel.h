#pragma once

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Made once, in VLVirtualEffectsCopy.cpp and VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsVBViewModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsVBViewModel<VLSTVirtualEffectsCopy>;

// The meeting process's Backgrounds section.
class VLVECollectionVBViewModel : public VLVirtualEffectsVBViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVBViewModel::VLVirtualEffectsVBViewModel;
};
// The main process's Backgrounds section.
class VLSTVirtualEffectsCollectionVBViewModel : public VLVirtualEffectsVBViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVBViewModel::VLVirtualEffectsVBViewModel;
};
