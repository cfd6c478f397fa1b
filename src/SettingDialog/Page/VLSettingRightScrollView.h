#pragma once

#include <memory>

#include "Starling/VLScrollView.h"

// The scroll view in which the window shows native pages.
class VLSettingRightScrollView : public VLScrollView {
 public:
  static std::shared_ptr<VLSettingRightScrollView> initWithFrame(NSRect frame);
  using VLScrollView::VLScrollView;
};
