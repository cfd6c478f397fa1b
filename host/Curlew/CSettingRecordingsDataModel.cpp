#include "Curlew/CSettingRecordingsDataModel.h"

#include "Foundation/NSRunLoop.h"

void CSettingRecordingsDataModel::UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage) {
  std::lock_guard lock(mutex_);
  updates_.emplace_back(storage, NSThread::isMainThread());
}

std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> CSettingRecordingsDataModel::cloudStorageUpdatesForTesting() {
  std::lock_guard lock(mutex_);
  return updates_;
}

void CSettingRecordingsDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  std::lock_guard lock(mutex_);
  updates_.clear();
}
