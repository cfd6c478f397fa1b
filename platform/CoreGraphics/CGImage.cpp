/*
 * Keeps a decoded bitmap in a heap object behind an opaque pointer: create moves the bitmap in,
 * release deletes it, and the pointer from CGImageGetBitmap lasts only until then.
 */
#include "CoreGraphics/CGImage.h"

#include <utility>

struct CGImage {
  ImageIOBitmap bitmap;
};

CGImageRef CGImageCreateWithBitmap(ImageIOBitmap bitmap) { return new CGImage{std::move(bitmap)}; }
void CGImageRelease(CGImageRef image) { delete image; }
std::size_t CGImageGetWidth(CGImageRef image) { return image ? image->bitmap.width : 0; }
std::size_t CGImageGetHeight(CGImageRef image) { return image ? image->bitmap.height : 0; }
const ImageIOBitmap* CGImageGetBitmap(CGImageRef image) { return image ? &image->bitmap : nullptr; }
