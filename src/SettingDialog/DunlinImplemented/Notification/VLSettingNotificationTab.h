#pragma once

#include <memory>

#include "SettingDialog/DunlinImplemented/Notification/IVLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingNotificationTab : public VLSettingPageTab<VLSettingNotificationViewController>, public IVLSettingNotificationTab {
 public:
  static std::shared_ptr<VLSettingNotificationTab> shared();
  static void load();

  void registerTab() override;
};
