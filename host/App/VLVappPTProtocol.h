#pragma once

#include <memory>

#include <nlohmann/json.hpp>

class NSWindow;

// Router protocol of the main application's in-meeting apps platform, as far
// as the Settings window asks it.
class VLVappPTProtocol {
 public:
  virtual ~VLVappPTProtocol() = default;
  virtual bool getAutoOpenAppsFeatureEnable() { return false; }
  // The installed apps: objects with "appid", "name" and "iconPath".
  virtual nlohmann::json getInstallAppsList() { return nlohmann::json::array(); }
  // Clears the apps' data, asking over the window.
  virtual void clearAppDataBtnClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
};
