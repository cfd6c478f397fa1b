#pragma once

#include <string>

// One wallpaper as the gallery shows it.
struct VLTapestryWallpaperModel {
  std::string wallpaperID;
  std::string title;
  std::string path;
  std::string thumbnailPath;
};

// The transparency a gallery shows when none applies.
inline constexpr long cTapestryTransparencyNone = -1;
