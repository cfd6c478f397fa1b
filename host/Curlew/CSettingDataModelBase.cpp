#include "Curlew/CSettingDataModelBase.h"

void CSettingDataModelBase::OnActive() {
  std::lock_guard lock(mutex_);
  ++refreshes_;
}

void CSettingDataModelBase::InitOnce() {
  std::lock_guard lock(mutex_);
  ++initializes_;
}

nlohmann::json CSettingDataModelBase::describe() const {
  const bool initialized = const_cast<CSettingDataModelBase*>(this)->IsInited();
  std::lock_guard lock(mutex_);
  return {{"model", name()}, {"refreshes", refreshes_}, {"initializes", initializes_}, {"initialized", initialized}};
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
  SetInited(false);
  std::lock_guard lock(mutex_);
  refreshes_ = initializes_ = 0;
}
