#pragma once

// The protocols of the built-in tabs.
#include "SettingDialog/DunlinImplemented/General/IVLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/Video/IVLSettingVirtualTab.h"
#include "Setting/Audio/IVLSettingAudioTab.h"
#include "SettingDialog/DunlinImplemented/Notification/IVLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/IVLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Recording/IVLSettingRecordingTab.h"
#include "SettingDialog/DunlinImplemented/Share/IVLSettingShareTab.h"
#include "SettingDialog/DunlinImplemented/Rooms/IVLSettingRoomsTab.h"
#include "SettingDialog/DunlinImplemented/Accessibility/IVLSettingAccessibilityTab.h"
#include "SettingDialog/DunlinImplemented/Shortcuts/IVLSettingShortcutTab.h"
#include "SettingDialog/DunlinImplemented/Statistic/IVLSettingStatisticTab.h"
#include "SettingDialog/DunlinImplemented/Account/IVLSettingAccountTab.h"
