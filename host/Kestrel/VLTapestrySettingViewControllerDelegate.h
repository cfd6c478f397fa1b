#pragma once

#include <memory>

#include "Kestrel/VLTapestryWallpaperModel.h"

class VLTapestrySettingViewController;

// What the gallery tells its owner of the user's hand; all optional.
class VLTapestrySettingViewControllerDelegate {
 public:
  virtual ~VLTapestrySettingViewControllerDelegate() = default;
  virtual void tapestrySettingViewControllerDidSelectItem(VLTapestrySettingViewController* controller,
                                                          const std::shared_ptr<VLTapestryWallpaperModel>& item) {
    (void)controller, (void)item;
  }
  virtual void tapestrySettingViewControllerDidRetryItem(VLTapestrySettingViewController* controller,
                                                         const std::shared_ptr<VLTapestryWallpaperModel>& item) {
    (void)controller, (void)item;
  }
  virtual void tapestrySettingViewControllerDidChangeTransparency(VLTapestrySettingViewController* controller,
                                                                  long transparency, bool isChecked, bool isDragging) {
    (void)controller, (void)transparency, (void)isChecked, (void)isDragging;
  }
  virtual void tapestrySettingViewControllerDidChangeContentMode(VLTapestrySettingViewController* controller,
                                                                 unsigned long contentMode) {
    (void)controller, (void)contentMode;
  }
};
