#pragma once

// The protocols of the built-in tabs.
#include "SettingDialog/TabProtocols/IVLSettingGeneralTab.h"
#include "SettingDialog/TabProtocols/IVLSettingVirtualTab.h"
#include "SettingDialog/TabProtocols/IVLSettingAudioTab.h"
#include "SettingDialog/TabProtocols/IVLSettingNotificationTab.h"
#include "SettingDialog/TabProtocols/IVLSettingMeetingTab.h"
#include "SettingDialog/TabProtocols/IVLSettingRecordingTab.h"
#include "SettingDialog/TabProtocols/IVLSettingShareTab.h"
#include "SettingDialog/TabProtocols/IVLSettingRoomsTab.h"
#include "SettingDialog/TabProtocols/IVLSettingAccessibilityTab.h"
#include "SettingDialog/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/TabProtocols/IVLSettingStatisticTab.h"
#include "SettingDialog/TabProtocols/IVLSettingAccountTab.h"
