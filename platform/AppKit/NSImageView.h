#pragma once

#include <memory>

#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"

class NSImageView : public NSControl {
 public:
  using NSControl::NSControl;
  const std::shared_ptr<NSImage>& image() const { return image_; }
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  // imageFrameStyle (0 none) and imageScaling (2 none), as the platform numbers them.
  int imageFrameStyle() const { return frameStyle_; }
  void setImageFrameStyle(int style) { frameStyle_ = style; }
  int imageScaling() const { return scaling_; }
  void setImageScaling(int scaling) { scaling_ = scaling; }
  bool isEditable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }
  void setAccessibilityDescription(std::string text) { accessibilityDescription_ = std::move(text); }

 protected:
  std::string describeSelf() const override { return image_ ? "image=" + image_->name() : std::string(); }

 private:
  std::shared_ptr<NSImage> image_;
  std::string accessibilityDescription_;
  int frameStyle_ = 0, scaling_ = 0;
  bool editable_ = false;
};
