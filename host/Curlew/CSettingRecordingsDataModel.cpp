#include "Curlew/CSettingRecordingsDataModel.h"

#include "Foundation/NSRunLoop.h"

void CSettingRecordingsDataModel::InitRecordingsDataModel() {
  ++inits_;
  if (localStoragePath.get().empty()) localStoragePath.set(hostFolder_);
}

void CSettingRecordingsDataModel::UpdateLocalStorage(std::uint64_t freeBytes) { localFreeSpace.set(freeBytes); }

void CSettingRecordingsDataModel::UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage) {
  std::lock_guard lock(mutex_);
  updates_.emplace_back(storage, NSThread::isMainThread());
}

void CSettingRecordingsDataModel::UpdateKeepUnconvertedFiles(bool keep) { keepUnconvertedFiles.set(keep); }

void CSettingRecordingsDataModel::UpdateLocalLocalStoragePath(const Bsk::CStringT<char>& path) {
  localStoragePath.set(path.str());
}

nlohmann::json CSettingRecordingsDataModel::describe() const {
  auto out = CSettingDataModelBase::describe();
  out["localStoragePath"] = localStoragePath.get();
  out["localFreeSpace"] = localFreeSpace.get();
  out["keepUnconvertedFiles"] = keepUnconvertedFiles.get();
  out["advancedMode"] = advancedMode.get();
  std::lock_guard lock(mutex_);
  if (!updates_.empty()) {
    const auto& last = updates_.back().first;
    out["cloudStorage"] = {{"used", last.used}, {"total", last.total}, {"allowExceed", last.allowExceed}};
  }
  return out;
}

void CSettingRecordingsDataModel::setHostFolderForTesting(std::string folder) { hostFolder_ = std::move(folder); }

std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> CSettingRecordingsDataModel::cloudStorageUpdatesForTesting() {
  std::lock_guard lock(mutex_);
  return updates_;
}

void CSettingRecordingsDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  localStoragePath.resetForTesting();
  localFreeSpace.resetForTesting();
  keepUnconvertedFiles.resetForTesting();
  advancedMode.resetForTesting();
  hostFolder_.clear();
  inits_ = 0;
  std::lock_guard lock(mutex_);
  updates_.clear();
}
