/*
 * Loads a picture from an optional path: an absent or empty path yields null, and normalImage then
 * falls back to a named 70 by 70 placeholder.
 */
#include "Kestrel/VQAvatarLoader.h"

std::shared_ptr<NSImage> VQAvatarLoader::imageWithPath(const std::optional<std::string>& path) {
  if (!path || path->empty()) return nullptr;
  return NSImage::initWithContentsOfFile(*path);
}

std::shared_ptr<NSImage> VQAvatarLoader::normalImage(const std::optional<std::string>& path) {
  if (auto image = imageWithPath(path)) return image;
  return std::make_shared<NSImage>(kDefaultAvatarName, NSSize{70, 70});
}
