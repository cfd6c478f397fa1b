#pragma once

#include <cstdint>

#include "SettingAPI/VLSettingTabID.h"

// Item-controller types: 0 general, 1 video, 2 audio, 3 notification,
// 4 meeting, 5 recording, 6 share, 7 phone, 8 chat, 9 accessibility, 10 statistics.
using VLSettingItemType = std::uint64_t;

// The numbers other parts of the system use to name a page. Each scheme is
// its own: a tab id, an item type, a declarative tab type, a page type of
// showSettingWithType, a meeting's settings page type, a scroll-to-top id.
enum : VLSettingItemType {
  VLSettingItemTypeGeneral = 0,
  VLSettingItemTypeVideo = 1,
  VLSettingItemTypeAudio = 2,
  VLSettingItemTypeNotification = 3,
  VLSettingItemTypeMeeting = 4,
  VLSettingItemTypeRecording = 5,
  VLSettingItemTypeShare = 6,
  VLSettingItemTypePhone = 7,
  VLSettingItemTypeChat = 8,
  VLSettingItemTypeAccessibility = 9,
  VLSettingItemTypeStatistic = 10,
};

// The declarative tab type of a page's panel; a native page has none.
using VLSettingPanelType = std::int32_t;
enum : VLSettingPanelType {
  VLSettingPanelTypeNone = -1,
  VLSettingPanelTypeGeneral = 0,
  VLSettingPanelTypeVideo = 1,
  VLSettingPanelTypeAudio = 2,
  VLSettingPanelTypeNotification = 3,
  VLSettingPanelTypeMeeting = 4,
  VLSettingPanelTypeRecording = 5,
  VLSettingPanelTypeShare = 6,
  VLSettingPanelTypePhone = 7,
  VLSettingPanelTypeChat = 9,
  VLSettingPanelTypeRooms = 10,
  VLSettingPanelTypeAccessibility = 11,
  VLSettingPanelTypeStatistic = 12,
};

enum : VLSettingPageType {
  VLSettingPageTypeGeneral = 0,
  VLSettingPageTypeAudio = 1,
  VLSettingPageTypeVideo = 2,
  VLSettingPageTypeReserved3 = 3,  // shows nothing
  VLSettingPageTypeRecording = 4,
  VLSettingPageTypeAccount = 5,
  VLSettingPageTypeStatistic = 6,
  VLSettingPageTypeVirtualBackground = 7,
  VLSettingPageTypeChat = 8,
  VLSettingPageTypeAccessibility = 9,
  VLSettingPageTypeStatisticPlain = 10,
  VLSettingPageTypeUnmuteAudioPrivacy = 11,
  VLSettingPageTypeVideoFilters = 12,
  VLSettingPageTypeShortcut = 13,
  VLSettingPageTypeReserved14 = 14,
  VLSettingPageTypeShare = 15,
  VLSettingPageTypeAvatar = 16,
  VLSettingPageTypeReserved17 = 17,
  VLSettingPageTypeVirtualEffects = 18,
  VLSettingPageTypeRingtone = 19,
};

// A meeting's settings page type (onSettingPageEnter:). What each means lies
// with the host; the names say which page's controller serves it.
using VLSettingMeetingType = std::int32_t;
enum : VLSettingMeetingType {
  VLSettingMeetingTypeGeneral = 0,
  VLSettingMeetingTypeVideo = 1,
  VLSettingMeetingTypeAudio = 2,
  VLSettingMeetingTypeVideoSecond = 3,
  VLSettingMeetingTypeRecording = 4,
  VLSettingMeetingTypeShare = 5,
  VLSettingMeetingTypeStatistic = 6,
  VLSettingMeetingTypeAccessibility = 7,
  VLSettingMeetingTypeUnserved = 8,
  VLSettingMeetingTypeMeeting1 = 9,
  VLSettingMeetingTypeMeeting2 = 10,
  VLSettingMeetingTypeMeeting3 = 11,
  VLSettingMeetingTypeMeeting4 = 12,
  VLSettingMeetingTypeMeeting5 = 13,
};
