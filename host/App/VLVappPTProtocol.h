#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/VappTypes.h"

class NSWindow;

// Router protocol of the main application's in-meeting apps platform, as far
// as the Settings window and its pages ask it. App objects are JSON objects
// with "appid", "name" and "iconPath".
class VLVappPTProtocol {
 public:
  virtual ~VLVappPTProtocol() = default;
  virtual bool getAutoOpenAppsFeatureEnable() { return false; }
  virtual nlohmann::json getInstallAppsList() { return nlohmann::json::array(); }
  // Fills the caller's vector with every auto-open record.
  virtual bool getAutoOpenAppsInfo(std::vector<velt_apps::AutoOpenAppInfo>* infos) {
    (void)infos;
    return false;
  }
  // The apps in display order, by the platform's own rule.
  virtual nlohmann::json sortAutoOpenArray(const nlohmann::json& apps,
                                           const std::map<std::string, velt_apps::AutoOpenAppInfo>* appsInfoMap) {
    (void)appsInfoMap;
    return apps;
  }
  virtual void setAutoOpenAppInfo(const std::string& appId, std::int32_t type) { (void)appId, (void)type; }
  virtual bool getKeepAppsOpenSetting() { return false; }
  virtual void setKeepAppsOpenSetting(bool keep) { (void)keep; }
  virtual std::vector<std::string> getAutoOpenAppIdsInMeeting() { return {}; }
  virtual bool isVappFeatureEnabled() { return false; }
  virtual void requestConfRealOpenedAppIds() {}
  virtual std::string getSettingManageUrl() { return {}; }
  // Clears the apps' data, asking over the window.
  virtual void clearAppDataBtnClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
};

// What the apps platform posts to its router targets; all optional.
class VLVappInstanceEventsProtocol {
 public:
  virtual ~VLVappInstanceEventsProtocol() = default;
  virtual void updateVeltAppsWithDatas(const nlohmann::json& apps) { (void)apps; }
  virtual void updateVeltAppsWithAutoOpenType(std::int32_t type, const std::string& forAppId) {
    (void)type, (void)forAppId;
  }
  virtual void keepAppsLimitTipIfNeeded() {}
  virtual void autoOpenManageBtnClick() {}
  virtual void openAutoOpenSettings() {}
  virtual void openAppSettingMenu() {}
  virtual void markInstallAppsDataFromCallback() {}
  // The date the apps' cookies were last cleared, as text.
  virtual void updateCookieClearDate(const std::string& date) { (void)date; }
};
