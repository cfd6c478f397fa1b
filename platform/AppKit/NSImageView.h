/*
 * Keeps the picture and the display settings of an image view. The setters only store what they
 * are given; nothing here redraws or notifies. The image is shared with whoever set it, and its
 * name is what the view reports when it describes itself.
 */
#pragma once

#include <memory>

#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"

// How an image view fits its image: 0 proportionally down, 1 on both axes
// independently, 2 not at all.
enum NSImageScaling : int {
  NSImageScaleProportionallyDown = 0,
  NSImageScaleAxesIndependently = 1,
  NSImageScaleNone = 2,
  NSImageScaleProportionallyUpOrDown = 3,
};

class NSImageView : public NSControl {
 public:
  using NSControl::NSControl;
  const std::shared_ptr<NSImage>& image() const { return image_; }
  // Null is allowed and clears the image; describeSelf then gives an empty string instead of
  // reading a name.
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  // imageFrameStyle (0 none), as the platform numbers it.
  int imageFrameStyle() const { return frameStyle_; }
  void setImageFrameStyle(int style) { frameStyle_ = style; }
  bool isEditable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }
  void setAccessibilityDescription(std::string text) { accessibilityDescription_ = std::move(text); }

 protected:
  std::string describeSelf() const override { return image_ ? "image=" + image_->name() : std::string(); }

 private:
  std::shared_ptr<NSImage> image_;
  std::string accessibilityDescription_;
  int frameStyle_ = 0;
  bool editable_ = false;
};
