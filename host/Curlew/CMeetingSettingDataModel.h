#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "App/VappTypes.h"
#include "Curlew/CSettingDataModelBase.h"
#include "Foundation/RecordLimit.h"

// The data model of the Meetings & Webinars panel, as far as the module
// drives it. The simulated model keeps what it was given.
class CMeetingSettingDataModel : public CSettingDataModelBase {
 public:
  // One app of the panel's apps list.
  struct AppData {
    std::string iconPath;
    std::string appName;
    std::string appId;
    velt_apps::AutoOpenAppInfo autoOpenInfo;
    bool operator==(const AppData&) const = default;
  };

  CMeetingSettingDataModel();
  static CMeetingSettingDataModel* GetInstance();
  std::string name() const override { return "CMeetingSettingDataModel"; }
  nlohmann::json describe() const override;

  void UpdateAppsItemShowState(velt_apps::VappEnableState state);
  void UpdateAllowedUnmuteAudiolistPanel();
  // The apps list, each entry a vui::any holding an AppData.
  void SetSelectedVeltApps(const std::vector<vui::any>& apps);
  std::vector<vui::any> GetSelectedVeltApps() const { return selectedApps.Get(); }
  void OnManageApps(bool fromManageButton);
  void SwitchToVeltAppItem();
  void MarkCallbackDataReceived(bool received);

  // The panel's states, by the names the control table uses.
  vui::State<bool> advancedMode;
  vui::State<bool> pushToTalk;
  vui::State<bool> keepAppsOpenShown;
  vui::State<bool> keepAppsOpenChecked;
  vui::State<bool> autoOpenAppsShown;
  vui::State<bool> sdkHostSwitch;
  vui::State<bool> personalWallpaperSet;
  vui::State<std::string> personalWallpaperThumbnail;
  vui::State<bool> animationComponentPresent{true};
  vui::State<bool> handGestureCapture;
  vui::State<std::vector<vui::any>> selectedApps;
  vui::State<bool> appsLimitTip;
  vui::State<bool> appsDeepLink;

  // Test controls.
  std::optional<velt_apps::VappEnableState> appsItemShowStateForTesting();
  // The operations called, in order ("UpdateAllowedUnmuteAudiolistPanel", "OnManageApps 1", ...).
  std::vector<std::string> callsForTesting();
  void resetForTesting() override;

 private:
  void record(std::string call);
  std::optional<velt_apps::VappEnableState> appsItemShowState_;
  VLRecord<std::string> calls_;
};
