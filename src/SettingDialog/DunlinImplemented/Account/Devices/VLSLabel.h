#pragma once

#include <memory>
#include <string>

#include "Starling/VLLabel.h"

// The sessions list's label: plain text, no bezel, sized by constraints.
class VLSLabel : public VLLabel {
 public:
  static std::shared_ptr<VLSLabel> make();
  // The cards' labels: typography style 6, truncated in the middle, the
  // full text in a tooltip when it does not fit.
  static std::shared_ptr<VLSLabel> cardLabel();
};
