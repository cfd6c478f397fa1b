#pragma once

// What the personal wallpaper window shows, in standard types only, so
// velt-host reads it from the hooks' answers as the tests read it.

#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

enum class WallpaperDownload { None, Downloaded, Failed };

struct WallpaperItem {
  std::string id, title, path;
  WallpaperDownload download = WallpaperDownload::None;
};

struct WallpaperState {
  bool visible = false;
  bool key = false;
  std::string title;
  // The window's frame on the screen.
  double x = 0, y = 0, width = 0, height = 0;
  unsigned styleMask = 0;
  unsigned collectionBehavior = 0;
  std::string subtitle;
  bool transparencyHidden = false;
  bool transparencyChecked = false;
  long transparency = 0;
  unsigned long contentMode = 0;
  std::vector<WallpaperItem> items;
  std::optional<std::string> selected;
  std::vector<std::string> reports;
};

}  // namespace velt_testing
