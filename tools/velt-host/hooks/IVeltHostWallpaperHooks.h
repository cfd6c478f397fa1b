#pragma once

// The Meetings page's personal wallpaper window and its gallery, as its user
// works it. Each act answers the state after it.

#include "VeltHostHooks.h"
#include "testing/Meeting/WallpaperRecords.h"
#include "testing/Result.h"

using VeltHostWallpaperDownload = velt_testing::WallpaperDownload;
using VeltHostWallpaperState = velt_testing::WallpaperState;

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
