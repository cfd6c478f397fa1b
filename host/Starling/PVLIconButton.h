#pragma once

#include <memory>

#include "AppKit/NSImage.h"
#include "Starling/VLButton.h"

// The kit's newer icon button: an image in an icon-button style and size.
class PVLIconButton : public VLButton {
 public:
  using VLButton::VLButton;
  static std::shared_ptr<PVLIconButton> buttonWithImage(std::shared_ptr<NSImage> image, int style, int size,
                                                        Action action) {
    auto button = std::make_shared<PVLIconButton>();
    button->setImage(std::move(image));
    button->setButtonStyle(style);
    button->size_ = size;
    button->setImagePosition(1);
    button->setAction(std::move(action));
    button->setFrameSize(button->intrinsicContentSize());
    return button;
  }
  int size() const { return size_; }
  // Icon buttons are square, 24 points.
  NSSize intrinsicContentSize() const override {
    if (fixedSize().width > 0 || fixedSize().height > 0) return fixedSize();
    return {24, 24};
  }

 private:
  int size_ = 0;
};
