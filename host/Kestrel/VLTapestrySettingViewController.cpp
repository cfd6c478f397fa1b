#include "Kestrel/VLTapestrySettingViewController.h"

#include "Foundation/RecordLimit.h"

void VLTapestrySettingViewController::updateDataItems(std::vector<Model> items) { items_ = std::move(items); }

void VLTapestrySettingViewController::updateTransparencyChecked(bool checked, long value) {
  transparencyChecked_ = checked;
  transparency_ = value;
}

void VLTapestrySettingViewController::updateWallpaperModel(const Model& model, bool downloadSuccess) {
  std::string id = model ? model->wallpaperID : "(nil)";
  if (model) downloads_[id] = downloadSuccess ? DownloadState::Succeeded : DownloadState::Failed;
  vl_recordBounded(reports_, "download " + id + (downloadSuccess ? " 1" : " 0"));
}

void VLTapestrySettingViewController::updateThumbnailModel(const Model& model) {
  vl_recordBounded(reports_, "thumbnail " + (model ? model->wallpaperID : std::string("(nil)")));
}

VLTapestrySettingViewController::DownloadState VLTapestrySettingViewController::downloadStateForID(
    const std::string& wallpaperID) const {
  auto it = downloads_.find(wallpaperID);
  return it == downloads_.end() ? DownloadState::None : it->second;
}

bool VLTapestrySettingViewController::pickItemForTesting(std::size_t index) {
  if (index >= items_.size()) return false;
  auto item = items_[index];
  selected_ = item;  // the gallery marks what the user picked
  if (auto d = delegate()) d->tapestrySettingViewControllerDidSelectItem(this, item);
  return true;
}

bool VLTapestrySettingViewController::retryItemForTesting(std::size_t index) {
  if (index >= items_.size()) return false;
  auto item = items_[index];
  if (auto d = delegate()) d->tapestrySettingViewControllerDidRetryItem(this, item);
  return true;
}

void VLTapestrySettingViewController::changeContentModeForTesting(unsigned long mode) {
  if (auto d = delegate()) d->tapestrySettingViewControllerDidChangeContentMode(this, mode);
}

void VLTapestrySettingViewController::changeTransparencyForTesting(long transparency) {
  if (auto d = delegate()) d->tapestrySettingViewControllerDidChangeTransparency(this, transparency, true, false);
}

nlohmann::json VLTapestrySettingViewController::describe() const {
  static const char* kStates[] = {"none", "downloaded", "failed"};
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : items_)
    items.push_back({{"id", item->wallpaperID},
                     {"title", item->title},
                     {"path", item->path},
                     {"thumbnail", item->thumbnailPath},
                     {"download", kStates[static_cast<int>(downloadStateForID(item->wallpaperID))]}});
  return {{"subtitle", subtitle_},
          {"transparencyHidden", transparencyHidden_},
          {"items", std::move(items)},
          {"selected", selected_ ? nlohmann::json(selected_->wallpaperID) : nlohmann::json()},
          {"transparencyChecked", transparencyChecked_},
          {"transparency", transparency_},
          {"contentMode", contentMode_}};
}
