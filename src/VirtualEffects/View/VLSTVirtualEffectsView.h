#pragma once

#include "VirtualEffects/View/VLVirtualEffectsView.h"

// The main process's page root: the meeting's, under the main name.
class VLSTVirtualEffectsView : public VLVirtualEffectsView {
 public:
  using VLVirtualEffectsView::VLVirtualEffectsView;
};
