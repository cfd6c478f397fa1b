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

 protected:
  std::string describeSelf() const override { return image_ ? "image=" + image_->name() : std::string(); }

 private:
  std::shared_ptr<NSImage> image_;
  std::string accessibilityDescription_;
};
