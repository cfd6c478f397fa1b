#pragma once

#include <cstdint>
#include <filesystem>

// Image files as an attacker hands them in: headers that claim far more
// pixels than the file carries, and data that inflates a thousandfold.
namespace hostile_images {

// A 16 x 16 JPEG (some 600 bytes) whose frame header claims width x height.
void writeJPEGClaiming(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height);
// A PNG of some 70 bytes: a header claiming width x height RGBA pixels and
// almost no data.
void writePNGClaiming(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height);
// A complete, valid grey PNG of side x side black pixels; 20000 a side is
// about 390 KB on disk and 1.6 GB as RGBA.
void writePNGBomb(const std::filesystem::path& path, std::uint32_t side);

}  // namespace hostile_images
