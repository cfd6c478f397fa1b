#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ImageIOFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using ImageIOFile = std::unique_ptr<std::FILE, ImageIOFileCloser>;

// A picture file opened for reading without waiting: nil for a path that is
// missing or names no regular file. A FIFO's opener waits until someone
// writes to it, and a device or socket holds no picture, so neither is
// opened for more than the check.
ImageIOFile ImageIOOpenFile(const std::string& path);
// A regular file's bytes, nil past maxBytes or when it cannot be read.
std::optional<std::vector<unsigned char>> ImageIOReadFileBytes(const std::string& path, std::size_t maxBytes);
