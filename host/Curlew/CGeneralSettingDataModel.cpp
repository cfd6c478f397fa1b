#include "Curlew/CGeneralSettingDataModel.h"

CGeneralSettingDataModel* CGeneralSettingDataModel::GetInstance() {
  return CSettingDataModelInstance<CGeneralSettingDataModel>();
}

void CGeneralSettingDataModel::SetVeltOrchardVersions(const std::vector<AppVersionItem>& versions) {
  std::lock_guard lock(mutex_);
  versions_ = versions;
  ++publishes_;
}

std::vector<CGeneralSettingDataModel::AppVersionItem> CGeneralSettingDataModel::veltOrchardVersionsForTesting() {
  std::lock_guard lock(mutex_);
  return versions_;
}

int CGeneralSettingDataModel::veltOrchardVersionsPublishCountForTesting() {
  std::lock_guard lock(mutex_);
  return publishes_;
}

void CGeneralSettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  std::lock_guard lock(mutex_);
  versions_.clear();
  publishes_ = 0;
}
