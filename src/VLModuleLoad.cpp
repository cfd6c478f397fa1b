#include "VLModuleLoad.h"

#include "Setting/Audio/VLSettingAudioTab.h"
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsTab.h"
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareTab.h"
#include "SettingDialog/DunlinImplemented/Shortcuts/VLSettingShortcutsTab.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticTab.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLVUISettingMgr.h"
#include "Theme/VLThemeMgr.h"

void VLModuleRunLoads() {
  // Classes first, then categories, as the runtime loads them.
  VLSettingMgr::load();
  VLSettingGeneralTab::load();
  VLSettingVirtualTab::load();
  VLSettingAudioTab::load();
  VLSettingNotificationTab::load();
  VLSettingMeetingTab::load();
  VLSettingRecordingTab::load();
  VLSettingShareTab::load();
  VLSettingRoomsTab::load();
  VLSettingAccessibilityTab::load();
  VLSettingShortcutsTab::load();
  VLSettingStatisticTab::load();
  VLSettingAccountTab::load();
  VLVUISettingMgr::load();
  VLThemeMgr::load();

  VLSettingMgr::loadRouterable();
  VLThemeMgr::loadRouterable();
}

// The library's one load-time initializer.
__attribute__((constructor)) static void VLModuleLoadAtLibraryLoad() { VLModuleRunLoads(); }
