#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAImageLabelView.h"

// The main process's name for the tip: the same view.
class VLSTRealisticAvatarImageLabelView : public VLRAImageLabelView {
 public:
  using VLRAImageLabelView::VLRAImageLabelView;
  static std::shared_ptr<VLSTRealisticAvatarImageLabelView> initWithFrame(NSRect frame = {}) {
    return made<VLSTRealisticAvatarImageLabelView>(frame);
  }
};
