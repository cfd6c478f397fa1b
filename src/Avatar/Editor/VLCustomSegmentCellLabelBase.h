#pragma once

#include <memory>

#include "AppKit/NSGeometry.h"
#include "Starling/VLLabel.h"

// A segment's title: placed by its frame, with no alignment insets.
template <class Copy>
class VLCustomSegmentCellLabelBase : public VLLabel {
 public:
  using Self = typename Copy::SegmentCellLabel;
  // labelWithString: of this class.
  static std::shared_ptr<Self> labelWithString(std::string text) {
    auto label = std::make_shared<Self>();
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    label->setStringValue(std::move(text));
    return label;
  }
  NSEdgeInsets alignmentRectInsets() const { return {0, 0, 0, 0}; }
};
