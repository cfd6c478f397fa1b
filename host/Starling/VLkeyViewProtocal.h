#pragma once

#include <memory>
#include <vector>

#include "AppKit/NSView.h"

// The kit's keyboard access: a view answers its subviews that take keyboard
// focus, in order.
class VLkeyViewProtocal {
 public:
  virtual ~VLkeyViewProtocal() = default;
  virtual std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const = 0;
};
