/*
 * Declares the states behind the General panel's controls and the operations that are called on
 * it. The states are public members that other code reads and sets directly. The version list, its
 * count and the call record are private and are reached through methods that lock mutex_.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"
#include "Foundation/RecordLimit.h"

// The General panel's data model.
class CGeneralSettingDataModel : public CSettingDataModelBase {
 public:
  CGeneralSettingDataModel();
  std::string name() const override { return "CGeneralSettingDataModel"; }
  struct AppVersionItem {
    std::string displayName;
    std::string icon;
    std::string version;
    // Compares all three strings, so two version lists can be compared whole with ==.
    bool operator==(const AppVersionItem&) const = default;
  };

  static CGeneralSettingDataModel* GetInstance();
  // The web-app versions the General page lists.
  void SetVeltOrchardVersions(const std::vector<AppVersionItem>& versions);
  // This and the next three operations add a line to the call record and change none of the states
  // below, so setting dark mode here doesn't touch appearanceChoice or lightAppearance.
  void SetAppInDarkMode(bool dark);
  void UpdateVeltAssistant(bool update);
  void RefreshEmojiSkinTone();
  void OnUpdatesPolicyUpdated(std::int32_t policyId);

  // The panel's states, by the names the control table uses.
  vui::State<bool> userAppearanceSupported;
  vui::State<int> appearanceChoice;  // 1 light, 2 dark, 3 follow the system
  vui::State<bool> lightAppearance;
  vui::State<bool> policy45;
  vui::State<bool> dataViewerAvailable;
  vui::State<bool> appsEnabled;
  vui::State<bool> meetingAssistantShown;
  vui::State<bool> meetingAssistantEnabled;
  vui::State<bool> meetingAssistantValue;
  vui::State<bool> phoneAssistantShown;
  vui::State<bool> phoneAssistantEnabled;
  vui::State<bool> phoneAssistantValue;
  vui::State<bool> hideOnIdleShown;
  vui::State<bool> hideOnIdleEnabled;
  vui::State<int> hideOnIdleValue;
  vui::State<std::string> cookieClearDate;
  vui::State<bool> cookieClearDateShown;
  vui::State<bool> sidebarAppearanceShown;
  vui::State<bool> sidebarAppearanceEnabled;
  vui::State<int> sidebarAppearanceChoice;
  vui::State<bool> versionNumbersShown;

  std::vector<AppVersionItem> veltOrchardVersionsForTesting();
  // Lets a test tell a second publish of an equal list from no publish at all, which the list
  // alone can't show.
  int veltOrchardVersionsPublishCountForTesting();
  // The operations called, in order ("SetAppInDarkMode 1", "RefreshEmojiSkinTone", ...).
  std::vector<std::string> callsForTesting();
  void resetForTesting() override;

 private:
  // Takes mutex_ itself, so call it before locking and not inside a locked block.
  void record(std::string call);
  std::vector<AppVersionItem> versions_;
  int publishes_ = 0;
  VLRecord<std::string> calls_;
};
