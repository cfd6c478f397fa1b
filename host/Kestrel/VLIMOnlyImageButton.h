#pragma once

#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSImage.h"

// An image-only button with its normal, hover and pressed images.
class VLIMOnlyImageButton : public NSButton {
 public:
  using NSButton::NSButton;
  void setImages(std::shared_ptr<NSImage> normal, std::shared_ptr<NSImage> hover, std::shared_ptr<NSImage> pressed) {
    setImage(std::move(normal));
    hoverImage_ = std::move(hover);
    pressedImage_ = std::move(pressed);
  }
  const std::shared_ptr<NSImage>& hoverImage() const { return hoverImage_; }
  const std::shared_ptr<NSImage>& pressedImage() const { return pressedImage_; }
  const std::string& accessibilityTitle() const { return accessibilityTitle_; }
  void setAccessibilityTitle(std::string title) { accessibilityTitle_ = std::move(title); }

 private:
  std::shared_ptr<NSImage> hoverImage_, pressedImage_;
  std::string accessibilityTitle_;
};
