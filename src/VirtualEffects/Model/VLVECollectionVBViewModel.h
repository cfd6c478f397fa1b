#pragma once

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVBModel.h"
#include "VirtualEffects/Model/VLVECollectionItemVBModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModel.h"

class VLVECollectionVBViewModel;
class VLSTVirtualEffectsCollectionVBViewModel;

struct VLVECollectionVBViewModelTraits {
  using Self = VLVECollectionVBViewModel;
  using Base = VLVECollectionViewModel;
  using Manager = IVLVirtualEffectsMgr;
  using Model = VLVECollectionItemVBModel;
  using Backend = VLVEConferenceBackend;
  using Category = VLVECollectionVBCategorySectionViewModel;
  using ActionItem = VLVECollectionViewVBActionItem;
  using VBItem = VLVirtualEffectsCollectionViewVBItem;
  using SwitchView = VLVirtualEffectsSwitchView;
};
struct VLSTVirtualEffectsCollectionVBViewModelTraits {
  using Self = VLSTVirtualEffectsCollectionVBViewModel;
  using Base = VLSTVirtualEffectsCollectionViewModel;
  using Manager = IVLSTVirtualEffectsMgr;
  using Model = VLSTVirtualEffectsCollectionItemVBModel;
  using Backend = VLSTVEServiceBackend;
  using Category = VLSTVirtualEffectsCollectionVBCategorySectionViewModel;
  using ActionItem = VLSTVirtualEffectsCollectionViewVBActionItem;
  using VBItem = VLSTVirtualEffectsCollectionViewVBItem;
  using SwitchView = VLSTVirtualEffectsSwitchView;
};

// Made once, in VLVECollectionVBViewModel.cpp and VLSTVirtualEffectsCollectionVBViewModel.cpp.
extern template class VLVirtualEffectsVBViewModel<VLVECollectionVBViewModelTraits>;
extern template class VLVirtualEffectsVBViewModel<VLSTVirtualEffectsCollectionVBViewModelTraits>;

// The meeting process's Backgrounds section.
class VLVECollectionVBViewModel : public VLVirtualEffectsVBViewModel<VLVECollectionVBViewModelTraits> {
 public:
  using VLVirtualEffectsVBViewModel::VLVirtualEffectsVBViewModel;
};
// The main process's Backgrounds section.
class VLSTVirtualEffectsCollectionVBViewModel
    : public VLVirtualEffectsVBViewModel<VLSTVirtualEffectsCollectionVBViewModelTraits> {
 public:
  using VLVirtualEffectsVBViewModel::VLVirtualEffectsVBViewModel;
};
