#pragma once

#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

// The meeting process's stand-alone Background & Effects panel.
class VLVirtualEffectsWindow : public VLVirtualEffectsWindowBase {
 public:
  using VLVirtualEffectsWindowBase::VLVirtualEffectsWindowBase;
};
