#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"

// The kit's loader of the user's profile picture from its local file.
class VQAvatarLoader {
 public:
  static constexpr const char* kDefaultAvatarName = "VQDefaultAvatar";
  // The picture in the file, nil when there is none or it is no image.
  static std::shared_ptr<NSImage> imageWithPath(const std::optional<std::string>& path);
  // The picture, or the kit's default avatar.
  static std::shared_ptr<NSImage> normalImage(const std::optional<std::string>& path);
};
