#include "Curlew/CMeetingSettingDataModel.h"

CMeetingSettingDataModel* CMeetingSettingDataModel::GetInstance() {
  return CSettingDataModelInstance<CMeetingSettingDataModel>();
}

void CMeetingSettingDataModel::UpdateAppsItemShowState(velt_apps::VappEnableState state) {
  std::lock_guard lock(mutex_);
  appsItemShowState_ = state;
}

std::optional<velt_apps::VappEnableState> CMeetingSettingDataModel::appsItemShowStateForTesting() {
  std::lock_guard lock(mutex_);
  return appsItemShowState_;
}

void CMeetingSettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  std::lock_guard lock(mutex_);
  appsItemShowState_.reset();
}
