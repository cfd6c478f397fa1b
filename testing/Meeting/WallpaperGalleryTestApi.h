#pragma once

// The Meetings page's personal wallpaper window and its gallery, as its user
// works it: open it, pick or retry an item, change the layout, close it.

#include <cstddef>
#include <memory>

#include "Kestrel/VLTapestrySettingViewController.h"
#include "testing/Meeting/WallpaperRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class WallpaperGalleryTestApi {
 public:
  using State = WallpaperState;

  // Over the Meetings page's gallery (the page makes it on first ask).
  WallpaperGalleryTestApi();
  // The host's settings event for the wallpaper button opens the window.
  static void open();

  // The user picks or retries the item at the index (from 0).
  Result<> pick(std::size_t index);
  Result<> retry(std::size_t index);
  void setLayout(unsigned long contentMode);
  void close();

  // Refused before the window was first opened.
  Result<State> state() const;
  const std::shared_ptr<VLTapestrySettingViewController>& gallery() const { return gallery_; }

 private:
  std::shared_ptr<VLTapestrySettingViewController> gallery_;
};

}  // namespace velt_testing
