#pragma once

#include <memory>
#include <string>

#include "ImageIO/ImageIOBitmap.h"

class NSImage;

// A thumbnail of the PNG or JPEG file, at most maxPixelSize on its longer
// side, with its pixels (thumbnailWithContentsOfURL:maxPixelSize:); nil when
// the file is no such image.
std::shared_ptr<NSImage> vl_thumbnailWithContentsOfURL(const std::string& path, double maxPixelSize);

// A thumbnail as an image source makes it: decoded at a reduced scale, from
// the embedded EXIF thumbnail unless fromImageAlways, turned upright by the
// EXIF orientation when withTransform; nil when the file is no such image.
std::shared_ptr<NSImage> vl_imageSourceThumbnail(const std::string& path, double maxPixelSize, bool fromImageAlways,
                                                 bool withTransform);

// The image in the file with its pixels decoded now, for a caller that must
// know the picture decodes (an image read from a file decodes when first
// asked); nil when the file is no such image or its pixels do not decode.
std::shared_ptr<NSImage> vl_decodedImageWithContentsOfURL(const std::string& path);

// An image of the file's pixels already decoded, one point per pixel.
std::shared_ptr<NSImage> vl_imageWithPixels(const std::string& path, ImageIOBitmap bitmap);
