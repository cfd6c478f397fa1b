#include "Curlew/CSettingDataModelBase.h"

void CSettingDataModelBase::Refresh() {
  std::lock_guard lock(mutex_);
  ++refreshes_;
}

void CSettingDataModelBase::Initialize() {
  std::lock_guard lock(mutex_);
  ++initializes_;
}

bool CSettingDataModelBase::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void CSettingDataModelBase::SetInitialized(bool initialized) {
  std::lock_guard lock(mutex_);
  initialized_ = initialized;
}

nlohmann::json CSettingDataModelBase::describe() const {
  std::lock_guard lock(mutex_);
  return {{"model", name()}, {"refreshes", refreshes_}, {"initializes", initializes_}, {"initialized", initialized_}};
}

int CSettingDataModelBase::refreshCountForTesting() const {
  std::lock_guard lock(mutex_);
  return refreshes_;
}

int CSettingDataModelBase::initializeCountForTesting() const {
  std::lock_guard lock(mutex_);
  return initializes_;
}

void CSettingDataModelBase::resetForTesting() {
  std::lock_guard lock(mutex_);
  refreshes_ = initializes_ = 0;
  initialized_ = false;
}
