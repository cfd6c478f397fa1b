#include "Starling/NSImage+VLThumbnail.h"

#include <algorithm>

#include "AppKit/NSImage.h"

std::shared_ptr<NSImage> vl_thumbnailWithContentsOfURL(const std::string& path, double maxPixelSize) {
  auto image = NSImage::initWithContentsOfFile(path);
  if (!image || maxPixelSize <= 0) return image;
  NSSize size = image->size();
  double longer = std::max(size.width, size.height);
  if (longer > maxPixelSize) image->setSize({size.width * maxPixelSize / longer, size.height * maxPixelSize / longer});
  return image;
}
