#pragma once

#include "VirtualEffects/View/VLVEHighlightView.h"

// The main process's search highlight: the meeting's, under the main name.
class VLSTVirtualEffectsHighlightView : public VLVEHighlightView {
 public:
  using VLVEHighlightView::VLVEHighlightView;
};
