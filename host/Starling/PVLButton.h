#pragma once

#include <memory>
#include <string>

#include "Starling/VLButton.h"

// The kit's newer button: a label, a style and a size class over the kit's button.
class PVLButton : public VLButton {
 public:
  using VLButton::VLButton;
  static std::shared_ptr<PVLButton> buttonWithLabel(const std::string& label, int style, int size) {
    auto button = std::make_shared<PVLButton>();
    button->setTitle(label);
    button->setButtonStyle(style);
    button->size_ = size;
    button->sizeToFit();
    return button;
  }
  const std::string& label() const { return title(); }
  int size() const { return size_; }
  // Clicks of a forbidden button report no usage event.
  bool forbidTracking() const { return forbidTracking_; }
  void setForbidTracking(bool on) { forbidTracking_ = on; }

 private:
  int size_ = 0;
  bool forbidTracking_ = false;
};
