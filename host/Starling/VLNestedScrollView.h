#pragma once

#include "Starling/VLScrollView.h"

// The kit's scroll view that may sit in another one; with full keyboard
// access it can draw its focus ring outside its frame.
class VLNestedScrollView : public VLScrollView {
 public:
  using VLScrollView::VLScrollView;
  bool focusRingExteriorKAS() const { return focusRingExteriorKAS_; }
  void setFocusRingExteriorKAS(bool on) { focusRingExteriorKAS_ = on; }

 private:
  bool focusRingExteriorKAS_ = false;
};
