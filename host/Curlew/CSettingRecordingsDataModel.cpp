/*
 * Keeps the Recording panel's figures: path, free space and the keep flag go into observable
 * states, while cloud storage updates are appended to a list with a main-thread mark. The
 * inherited mutex_ guards that list, and describe shows just its newest entry. The host folder has
 * to be set before InitRecordingsDataModel for that call to put it into the path.
 */
#include "Curlew/CSettingRecordingsDataModel.h"

#include "Foundation/NSRunLoop.h"

CSettingRecordingsDataModel::CSettingRecordingsDataModel() {
  declareState("localStoragePath", localStoragePath);
  declareState("localFreeSpace", localFreeSpace);
  declareState("keepUnconvertedFiles", keepUnconvertedFiles);
  declareState("advancedMode", advancedMode);
}

void CSettingRecordingsDataModel::InitRecordingsDataModel() {
  ++inits_;
  // A path already set stays: with "/a" in the state and "/b" as the host folder, the call is
  // counted but leaves "/a".
  if (localStoragePath.Get().empty()) localStoragePath.Set(hostFolder_, true);
}

void CSettingRecordingsDataModel::UpdateLocalStorage(std::uint64_t freeBytes) { localFreeSpace.Set(freeBytes, true); }

void CSettingRecordingsDataModel::UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage) {
  std::lock_guard lock(mutex_);
  updates_.emplace_back(storage, NSThread::isMainThread());
}

void CSettingRecordingsDataModel::UpdateKeepUnconvertedFiles(bool keep) { keepUnconvertedFiles.Set(keep, true); }

void CSettingRecordingsDataModel::UpdateLocalLocalStoragePath(const Bsk::CStringT<char>& path) {
  localStoragePath.Set(path.str(), true);
}

nlohmann::json CSettingRecordingsDataModel::describe() const {
  // The base call locks and releases mutex_ itself, so it must finish before this method takes the
  // same non-recursive lock.
  auto out = CSettingDataModelBase::describe();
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
  hostFolder_.clear();
  inits_ = 0;
  std::lock_guard lock(mutex_);
  updates_.clear();
}
