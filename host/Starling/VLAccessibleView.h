#pragma once

#include "Starling/VLBaseView.h"

// The kit's base for a view that VoiceOver reads as one element (a menu row
// holding a control): it starts as an accessibility element, and its owner
// gives it the role description and label.
class VLAccessibleView : public VLBaseView {
 public:
  explicit VLAccessibleView(NSRect frame = {}) : VLBaseView(frame) { setAccessibilityElement(true); }
};
