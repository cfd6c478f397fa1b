#pragma once

#include <memory>

#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"

class NSImageView : public NSControl {
 public:
  using NSControl::NSControl;
  const std::shared_ptr<NSImage>& image() const { return image_; }
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }
  void setAccessibilityDescription(std::string text) { accessibilityDescription_ = std::move(text); }
  // Laid out on one side, it takes its image's size.
  std::optional<NSSize> fixedIntrinsicSize() const override {
    if (!image_) return std::nullopt;
    return image_->size();
  }

 protected:
  std::string describeSelf() const override { return image_ ? "image=" + image_->name() : std::string(); }

 private:
  std::shared_ptr<NSImage> image_;
  std::string accessibilityDescription_;
};
