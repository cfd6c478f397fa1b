#pragma once

// The protocols of the built-in tabs.
#include "SettingAPI/TabProtocols/IVLSettingAccessibilityTab.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingAPI/TabProtocols/IVLSettingAudioTab.h"
#include "SettingAPI/TabProtocols/IVLSettingGeneralTab.h"
#include "SettingAPI/TabProtocols/IVLSettingMeetingTab.h"
#include "SettingAPI/TabProtocols/IVLSettingNotificationTab.h"
#include "SettingAPI/TabProtocols/IVLSettingRecordingTab.h"
#include "SettingAPI/TabProtocols/IVLSettingRoomsTab.h"
#include "SettingAPI/TabProtocols/IVLSettingShareTab.h"
#include "SettingAPI/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingAPI/TabProtocols/IVLSettingStatisticTab.h"
#include "SettingAPI/TabProtocols/IVLSettingVirtualTab.h"
