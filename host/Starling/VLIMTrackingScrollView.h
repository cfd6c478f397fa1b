#pragma once

#include "Starling/VLTrackingScrollView.h"

// The kit's tracking scroll view of its chat lists; the type picks the kit's
// look for it.
class VLIMTrackingScrollView : public VLTrackingScrollView {
 public:
  using VLTrackingScrollView::VLTrackingScrollView;
  int type() const { return type_; }
  void setType(int type) { type_ = type; }

 private:
  int type_ = 0;
};
