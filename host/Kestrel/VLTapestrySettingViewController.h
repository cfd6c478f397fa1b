#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/RecordLimit.h"
#include "Kestrel/VLTapestrySettingViewControllerDelegate.h"
#include "Kestrel/VLTapestryWallpaperModel.h"
#include "Starling/VLBaseViewController.h"

// The host kit's wallpaper gallery. Headless: it keeps what its owner tells
// it (items, selection, transparency, content mode, each item's download
// state and thumbnail refreshes), and a test or the simulated host works it
// through the ForTesting methods, which tell the delegate as the user's hand
// would.
class VLTapestrySettingViewController : public VLBaseViewController {
 public:
  using Model = std::shared_ptr<VLTapestryWallpaperModel>;
  enum class DownloadState { None, Succeeded, Failed };

  std::shared_ptr<VLTapestrySettingViewControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLTapestrySettingViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& subtitle() const { return subtitle_; }
  void setSubtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }
  bool isTransparencyHidden() const { return transparencyHidden_; }
  void setTransparencyHidden(bool hidden) { transparencyHidden_ = hidden; }

  void updateDataItems(std::vector<Model> items);
  const std::vector<Model>& dataItems() const { return items_; }
  void updateSelectModel(Model model) { selected_ = std::move(model); }
  const Model& selectedModel() const { return selected_; }
  void updateTransparencyChecked(bool checked, long value);
  bool isTransparencyChecked() const { return transparencyChecked_; }
  long transparency() const { return transparency_; }
  void updateWallpaperContentMode(unsigned long mode) { contentMode_ = mode; }
  unsigned long contentMode() const { return contentMode_; }
  // A nil model is recorded too: the owner may not know the item.
  void updateWallpaperModel(const Model& model, bool downloadSuccess);
  void updateThumbnailModel(const Model& model);

  // By wallpaper id; None for an item never reported.
  DownloadState downloadStateForID(const std::string& wallpaperID) const;
  // The reports in order: "download <id> 1", "download (nil) 0", "thumbnail <id>".
  const std::vector<std::string>& reportsForTesting() const { return reports_; }
  // The user picks or retries the item at the index, or changes the mode or
  // the transparency; NO for an index out of range.
  bool pickItemForTesting(std::size_t index);
  bool retryItemForTesting(std::size_t index);
  void changeContentModeForTesting(unsigned long mode);
  void changeTransparencyForTesting(long transparency);
  nlohmann::json describe() const;

 private:
  std::weak_ptr<VLTapestrySettingViewControllerDelegate> delegate_;
  std::string subtitle_;
  bool transparencyHidden_ = false;
  std::vector<Model> items_;
  Model selected_;
  bool transparencyChecked_ = false;
  long transparency_ = cTapestryTransparencyNone;
  unsigned long contentMode_ = 1;
  std::map<std::string, DownloadState> downloads_;
  VLRecord<std::string> reports_;
};
