#include "Curlew/CGeneralSettingDataModel.h"

CGeneralSettingDataModel* CGeneralSettingDataModel::GetInstance() {
  static auto* model = new CGeneralSettingDataModel();
  return model;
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
  std::lock_guard lock(mutex_);
  versions_.clear();
  publishes_ = 0;
}
