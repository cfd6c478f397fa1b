#pragma once

#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

// The main process's stand-alone Background & Effects panel.
class VLSTVirtualEffectsWindow : public VLVirtualEffectsWindowBase {
 public:
  using VLVirtualEffectsWindowBase::VLVirtualEffectsWindowBase;
};
