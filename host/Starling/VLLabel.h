#pragma once

#include <memory>
#include <string>

#include "AppKit/NSTextField.h"

// The kit's label: a text field that is neither editable nor selectable, without a border.
class VLLabel : public NSTextField {
 public:
  using NSTextField::NSTextField;
  static std::shared_ptr<VLLabel> label() {
    auto label = std::make_shared<VLLabel>();
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    return label;
  }
};
