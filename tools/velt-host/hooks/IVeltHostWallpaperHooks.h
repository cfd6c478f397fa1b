#pragma once

// The Meetings page's personal wallpaper window and its gallery, as its user
// works it. Each act answers the state after it.

#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"

enum class VeltHostWallpaperDownload { None, Downloaded, Failed };

struct VeltHostWallpaperItem {
  std::string id, title, path;
  VeltHostWallpaperDownload download = VeltHostWallpaperDownload::None;
};

struct VeltHostWallpaperState {
  bool visible = false;
  bool key = false;
  std::string title;
  double x = 0, y = 0, width = 0, height = 0;
  unsigned styleMask = 0;
  unsigned collectionBehavior = 0;
  std::string subtitle;
  bool transparencyHidden = false;
  bool transparencyChecked = false;
  long transparency = 0;
  unsigned long contentMode = 0;
  std::vector<VeltHostWallpaperItem> items;
  std::optional<std::string> selected;
  std::vector<std::string> reports;
};

class IVeltHostWallpaperHooks : public VeltHostHookArea {
 public:
  using Answer = velt_testing::Result<VeltHostWallpaperState>;
  virtual Answer state() = 0;
  // Items from 0.
  virtual Answer pick(long index) = 0;
  virtual Answer retry(long index) = 0;
  virtual Answer setLayout(long contentMode) = 0;
  virtual Answer close() = 0;
};
