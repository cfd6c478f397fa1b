#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"

// An image with a form for each appearance; the kit shows the one matching the
// current appearance.
class StarlingImage : public NSImage {
 public:
  StarlingImage(std::shared_ptr<NSImage> light, std::shared_ptr<NSImage> dark)
      : NSImage(std::string(), (light ? light : dark)->size()), light_(std::move(light)), dark_(std::move(dark)) {}
  // nil when neither form is given.
  static std::shared_ptr<StarlingImage> initImageWithLight(std::shared_ptr<NSImage> light,
                                                           std::shared_ptr<NSImage> dark) {
    if (!light && !dark) return nullptr;
    return std::make_shared<StarlingImage>(std::move(light), std::move(dark));
  }
  const std::shared_ptr<NSImage>& lightImage() const { return light_; }
  const std::shared_ptr<NSImage>& darkImage() const { return dark_; }

 private:
  std::shared_ptr<NSImage> light_;
  std::shared_ptr<NSImage> dark_;
};

// Named SVG resource of the module's resource folder ("images/<name>.svg");
// nil when there is no such resource.
std::shared_ptr<NSImage> resourceSvgImage(const std::string& name);
// The same SVG resource, read once and shared, as the kit's named images are.
std::shared_ptr<NSImage> resourceNamedImage(const std::string& name);
// Named bitmap resource ("images/<name>.png"); nil when there is none.
std::shared_ptr<NSImage> resourceImage(const std::string& name);
