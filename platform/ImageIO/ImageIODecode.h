#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ImageIO/ImageIOBitmap.h"

// What the kit's readers share: a file's bytes, and PNG or JPEG bytes
// decoded. A JPEG decodes at the smallest of its 1/8, 1/4 and 1/2 scales
// whose longer side still covers coverLongSide (0: full size).
std::optional<std::vector<unsigned char>> ImageIOReadBytes(const std::string& path);
bool ImageIOIsJPEG(const std::vector<unsigned char>& bytes);
std::optional<ImageIOBitmap> ImageIODecodeBytes(const std::vector<unsigned char>& bytes, std::uint32_t coverLongSide);
