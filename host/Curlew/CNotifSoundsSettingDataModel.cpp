#include "Curlew/CNotifSoundsSettingDataModel.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {
const std::set<std::string> kSoundExtensions = {".aif", ".aiff", ".caf", ".m4a", ".mp3", ".wav"};
}

void CNotifSoundsSettingDataModel::SetRingtoneResPath(const std::string& path, bool) {
  std::lock_guard lock(mutex_);
  ringtoneResPath_ = path;
}

void CNotifSoundsSettingDataModel::UpdateRingtoneList() {
  std::vector<std::string> found;
  auto folder = ringtoneResPath();
  std::error_code error;
  if (!folder.empty())
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      auto extension = it->path().extension().string();
      std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
      if (it->is_regular_file(error) && kSoundExtensions.count(extension)) found.push_back(it->path().filename().string());
    }
  std::sort(found.begin(), found.end());
  std::lock_guard lock(mutex_);
  ringtones_ = std::move(found);
}

std::string CNotifSoundsSettingDataModel::ringtoneResPath() const {
  std::lock_guard lock(mutex_);
  return ringtoneResPath_;
}

std::vector<std::string> CNotifSoundsSettingDataModel::ringtoneList() const {
  std::lock_guard lock(mutex_);
  return ringtones_;
}

nlohmann::json CNotifSoundsSettingDataModel::describe() const {
  auto out = CSettingDataModelBase::describe();
  std::lock_guard lock(mutex_);
  out["ringtoneResPath"] = ringtoneResPath_;
  out["ringtones"] = ringtones_;
  return out;
}

void CNotifSoundsSettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  std::lock_guard lock(mutex_);
  ringtoneResPath_.clear();
  ringtones_.clear();
}
