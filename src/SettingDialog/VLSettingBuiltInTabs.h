#pragma once

#include <cstdint>
#include <functional>

#include "SettingDialog/VLSettingTabID.h"

class VLSettingBaseTab;

// One row of the built-in tab table.
struct VLSettingTabRow {
  VLSettingTabID tabID;
  const char* title;  // localisation key or text
  std::int64_t priority;
  std::int32_t DunlinTabType;
  bool searchable;
  std::int64_t implementedBy;
  const char* normalIcon;
  const char* selectedIcon;
};

inline constexpr VLSettingTabRow kVLSettingBuiltInTabs[] = {
    {1, "General", 100, 0, true, 0, "iconSettingsGeneral", "iconSettingsGeneral_s"},
    {3, "LN_VUIST_Video_A_Effects_819462", 200, 0, true, 1, "iconSettingsVideoAndEffects",
     "iconSettingsVideoAndEffects_selected"},
    {4, "Audio", 300, 2, true, 0, "iconSettingsAudio", "iconSettingsAudio_selected"},
    {5, "LN_VUIST_Notifications_A_Sounds_819462", 400, 3, true, 0, "iconSettingsNotification",
     "iconSettingsNotification_selected"},
    {6, "LN_VUIST_Meetings_A_Webinars_819462", 500, 4, true, 0, "iconSettingsMeeting", "iconSettingsMeeting_s"},
    {7, "Recording", 600, 5, true, 0, "iconSettingsRecording", "iconSettingsRecording_selected"},
    {8, "LN_ShareScreen_124237", 700, 6, true, 0, "iconSettingsShareScreen", "iconSettingsShareScreen_s"},
    {2, "LN_VUIST_Rooms_1327764", 950, 10, false, 0, "iconSettingsRooms", "iconSettingsRooms_s"},
    {11, "Accessibility", 1000, 11, true, 0, "iconSettingsAccessibility", "iconSettingsAccessibility_selected"},
    {12, "LN_Settings_Hotkey_41839", 1100, 0, false, 1, "iconSettingsShortcuts", "iconSettingsShortcuts_selected"},
    {13, "Statistics", 1200, 12, true, 0, "iconSettingsStatistics", "iconSettingsStatistics_selected"},
    {14, "LN_VUIST_My_Account_819462", 1300, 0, false, 1, "iconSettingsAccount", "iconSettingsAccount_selected"},
};

// registerTab of a built-in tab: nothing when already registered; otherwise
// localises the title, loads both icons, registers with the table's row and
// installs the visibility rule, if any, without reload.
void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, VLSettingTabID tabID,
                                 std::function<bool(VLSettingTabID)> visibilityRule = nullptr);
