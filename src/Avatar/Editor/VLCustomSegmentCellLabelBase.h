#pragma once

#include <memory>

#include "AppKit/NSGeometry.h"
#include "Starling/VLLabel.h"

// A segment's title: placed by its frame, with no alignment insets.
template <class Traits>
class VLCustomSegmentCellLabelBase : public VLLabel {
 public:
  using Label = typename Traits::SegmentCellLabel;
  // labelWithString: of this class.
  static std::shared_ptr<Label> labelWithString(std::string text) {
    auto label = std::make_shared<Label>();
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    label->setStringValue(std::move(text));
    return label;
  }
  NSEdgeInsets alignmentRectInsets() const { return {0, 0, 0, 0}; }
};
