/*
 * Registers the Meetings panel's plain states with the base model, keeps the apps list in a state
 * of its own and records operations as text. The list's entries are type-erased, so describe
 * unpacks them one by one. The apps item state and the call record are guarded by mutex_;
 * selectedApps is read and set outside that lock.
 */
#include "Curlew/CMeetingSettingDataModel.h"

#include "Foundation/RecordLimit.h"

// selectedApps is the one state left out here, which is why describe and resetForTesting each deal
// with it by hand.
CMeetingSettingDataModel::CMeetingSettingDataModel() {
  declareState("advancedMode", advancedMode);
  declareState("pushToTalk", pushToTalk);
  declareState("keepAppsOpenShown", keepAppsOpenShown);
  declareState("keepAppsOpenChecked", keepAppsOpenChecked);
  declareState("autoOpenAppsShown", autoOpenAppsShown);
  declareState("sdkHostSwitch", sdkHostSwitch);
  declareState("personalWallpaperSet", personalWallpaperSet);
  declareState("personalWallpaperThumbnail", personalWallpaperThumbnail);
  declareState("animationComponentPresent", animationComponentPresent);
  declareState("handGestureCapture", handGestureCapture);
  declareState("appsLimitTip", appsLimitTip);
  declareState("appsDeepLink", appsDeepLink);
}

CMeetingSettingDataModel* CMeetingSettingDataModel::GetInstance() {
  return CSettingDataModelInstance<CMeetingSettingDataModel>();
}

nlohmann::json CMeetingSettingDataModel::describe() const {
  auto json = CSettingDataModelBase::describe();
  nlohmann::json apps = nlohmann::json::array();
  for (const auto& entry : selectedApps.Get()) {
    // An entry of another type becomes null instead of being dropped, so positions match the list:
    // an app, a stranger and an app give an object, null and an object.
    if (!entry.holds<AppData>()) {
      apps.push_back(nullptr);
      continue;
    }
    auto app = entry.get<AppData>();
    // Each inner pair starts with a string, so the JSON library builds an object from them and not
    // an array of arrays.
    apps.push_back({{"appId", app.appId},
                    {"name", app.appName},
                    {"icon", app.iconPath},
                    {"autoOpenType", app.autoOpenInfo.autoOpenType}});
  }
  json["states"]["selectedApps"] = std::move(apps);
  return json;
}

void CMeetingSettingDataModel::UpdateAppsItemShowState(velt_apps::VappEnableState state) {
  std::lock_guard lock(mutex_);
  // Only the latest state is kept, and no line goes to the call record. The optional is empty
  // until the first call and again after a reset.
  appsItemShowState_ = state;
}

void CMeetingSettingDataModel::UpdateAllowedUnmuteAudiolistPanel() { record("UpdateAllowedUnmuteAudiolistPanel"); }

void CMeetingSettingDataModel::SetSelectedVeltApps(const std::vector<vui::any>& apps) {
  // Only the number of entries is recorded, so three apps give "SetSelectedVeltApps 3". record has
  // released mutex_ by the time Set runs.
  record("SetSelectedVeltApps " + std::to_string(apps.size()));
  selectedApps.Set(apps, true);
}

void CMeetingSettingDataModel::OnManageApps(bool fromManageButton) {
  record(std::string("OnManageApps ") + (fromManageButton ? "1" : "0"));
}

void CMeetingSettingDataModel::SwitchToVeltAppItem() { record("SwitchToVeltAppItem"); }

void CMeetingSettingDataModel::MarkCallbackDataReceived(bool received) {
  record(std::string("MarkCallbackDataReceived ") + (received ? "1" : "0"));
}

void CMeetingSettingDataModel::record(std::string call) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(calls_, std::move(call));
}

std::optional<velt_apps::VappEnableState> CMeetingSettingDataModel::appsItemShowStateForTesting() {
  std::lock_guard lock(mutex_);
  return appsItemShowState_;
}

std::vector<std::string> CMeetingSettingDataModel::callsForTesting() {
  std::lock_guard lock(mutex_);
  return calls_;
}

void CMeetingSettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  // The constructor doesn't register this state with the base, so the call above can't be relied
  // on to empty it.
  selectedApps.resetForTesting({});
  std::lock_guard lock(mutex_);
  appsItemShowState_.reset();
  calls_.clear();
}
