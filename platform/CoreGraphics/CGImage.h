#pragma once

#include <cstddef>

#include "ImageIO/ImageIOBitmap.h"

// A decoded image passed from the one who made it to the one who owns it,
// who lets it go with CGImageRelease.
struct CGImage;
using CGImageRef = CGImage*;

CGImageRef CGImageCreateWithBitmap(ImageIOBitmap bitmap);
// Nil is let go as nothing.
void CGImageRelease(CGImageRef image);
std::size_t CGImageGetWidth(CGImageRef image);
std::size_t CGImageGetHeight(CGImageRef image);
// The pixels; nil for a nil image.
const ImageIOBitmap* CGImageGetBitmap(CGImageRef image);
