#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"
#include "Starling/VLButton.h"

// The kit's icon button: an image from the kit's icon set by identifier,
// optionally tinted, in a style and size of the kit.
class IconButton : public VLButton {
 public:
  using VLButton::VLButton;
  // The kit's image of the identifier; the stand-in's icon set is empty, so
  // every identifier answers an empty image of its name.
  static std::shared_ptr<NSImage> kitImageWithIdentifier(const std::string& identifier) {
    return std::make_shared<NSImage>(identifier, NSSize{0, 0});
  }
  static std::shared_ptr<IconButton> buttonWithImage(std::shared_ptr<NSImage> image, bool tinted, int style, int size) {
    auto button = std::make_shared<IconButton>();
    button->setImage(std::move(image));
    button->tinted_ = tinted;
    button->setButtonStyle(style);
    button->size_ = size;
    return button;
  }
  bool isTinted() const { return tinted_; }
  int size() const { return size_; }

 private:
  bool tinted_ = true;
  int size_ = 0;
};
