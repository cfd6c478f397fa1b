#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/VLVappPTProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"

// The main application's in-meeting apps platform over a catalogue folder
// (see app_controls::installVappPlatform). Its display order: apps that open
// by themselves first, by their auto-open type from the highest, then the
// others, each group by name.
class SimulatedVappPlatform : public NSObject, public VLVappPTProtocol {
 public:
  explicit SimulatedVappPlatform(std::filesystem::path home);

  bool getAutoOpenAppsFeatureEnable() override;
  nlohmann::json getInstallAppsList() override;
  bool getAutoOpenAppsInfo(std::vector<velt_apps::AutoOpenAppInfo>* infos) override;
  nlohmann::json sortAutoOpenArray(const nlohmann::json& apps,
                                   const std::map<std::string, velt_apps::AutoOpenAppInfo>* appsInfoMap) override;
  void setAutoOpenAppInfo(const std::string& appId, std::int32_t type) override;
  bool getKeepAppsOpenSetting() override;
  void setKeepAppsOpenSetting(bool keep) override;
  std::vector<std::string> getAutoOpenAppIdsInMeeting() override;
  bool isVappFeatureEnabled() override;
  void requestConfRealOpenedAppIds() override;
  std::string getSettingManageUrl() override;

  // What the module asked, in order: "setAutoOpenAppInfo app-1 2", "requestConfRealOpenedAppIds".
  const std::vector<std::string>& calls() const { return calls_; }
  std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

 private:
  nlohmann::json settings() const;
  void saveSettings(const nlohmann::json& settings);

  std::filesystem::path home_;
  VLRecord<std::string> calls_;
};
