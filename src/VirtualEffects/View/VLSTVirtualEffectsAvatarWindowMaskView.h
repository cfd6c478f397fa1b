#pragma once

#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"

// The main process's avatar-window mask: the meeting's, under the main name.
class VLSTVirtualEffectsAvatarWindowMaskView : public VLVEAvatarWindowMaskView {
 public:
  using VLVEAvatarWindowMaskView::VLVEAvatarWindowMaskView;
};
