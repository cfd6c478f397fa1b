#pragma once

#include <cstdint>

// Names a tab of the Settings window; 0 means no tab.
using VLSettingTabID = std::int64_t;
// Names a page for showSettingWithType (VLSettingPageType* in VLSettingPageNumbers.h).
using VLSettingPageType = std::int32_t;

// The tab ids other code names (the host, other modules, the window's own
// steps). Each page's row in the page table holds its id; a page nobody
// names has its number there alone.
enum : VLSettingTabID {
  VLSettingTabIDNone = 0,
  VLSettingTabIDGeneral = 1,
  VLSettingTabIDRooms = 2,
  VLSettingTabIDVideo = 3,
  VLSettingTabIDAudio = 4,
  VLSettingTabIDNotification = 5,
  VLSettingTabIDMeeting = 6,
  VLSettingTabIDRecording = 7,
  VLSettingTabIDShare = 8,
  VLSettingTabIDPhone = 9,
  VLSettingTabIDChat = 10,
  VLSettingTabIDAccessibility = 11,
  VLSettingTabIDShortcut = 12,
  VLSettingTabIDStatistic = 13,
  VLSettingTabIDAccount = 14,
};
