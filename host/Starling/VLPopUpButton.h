#pragma once

#include "AppKit/NSPopUpButton.h"

// The kit's pop-up button.
class VLPopUpButton : public NSPopUpButton {
 public:
  using NSPopUpButton::NSPopUpButton;
};
