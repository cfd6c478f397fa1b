#pragma once

#include <memory>
#include <string>

class NSImage;

// A thumbnail of the image in a file, at most maxPixelSize on its longer side
// (thumbnailWithContentsOfURL:maxPixelSize:); nil when the file is no image.
std::shared_ptr<NSImage> vl_thumbnailWithContentsOfURL(const std::string& path, double maxPixelSize);
