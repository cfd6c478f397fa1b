/*
 * Pairs a read-only interface for one theme choice with a class that simply stores its values. The
 * setters exist only on the concrete class, so code holding the interface can read an entry but
 * not change it. Apart from the name, the getters return references into the object, which stay
 * valid only while the object lives and show a later set at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class NSImage;

// One entry of a colour-theme chooser.
class VLThemeObjectProtocol {
 public:
  virtual ~VLThemeObjectProtocol() = default;
  virtual VLThemeName name() const = 0;
  virtual const std::optional<NSColor>& color() const = 0;
  virtual const std::shared_ptr<NSImage>& image() const = 0;
  virtual const std::shared_ptr<NSImage>& selectedImage() const = 0;
  virtual const std::string& nameString() const = 0;
};

class VLThemeObject : public NSObject, public VLThemeObjectProtocol {
 public:
  VLThemeName name() const override { return name_; }
  void setName(VLThemeName name) { name_ = name; }
  const std::optional<NSColor>& color() const override { return color_; }
  void setColor(std::optional<NSColor> color) { color_ = std::move(color); }
  const std::shared_ptr<NSImage>& image() const override { return image_; }
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  const std::shared_ptr<NSImage>& selectedImage() const override { return selectedImage_; }
  void setSelectedImage(std::shared_ptr<NSImage> image) { selectedImage_ = std::move(image); }
  // The localised display name.
  const std::string& nameString() const override { return nameString_; }
  void setNameString(std::string text) { nameString_ = std::move(text); }

 private:
  VLThemeName name_ = VLThemeNameClassic;
  // Empty until setColor is called, so a reader must test it before use; the two images likewise
  // start as null pointers.
  std::optional<NSColor> color_;
  std::shared_ptr<NSImage> image_;
  std::shared_ptr<NSImage> selectedImage_;
  std::string nameString_;
};
