#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingNotificationTab> VLSettingNotificationTab::shared() {
  static auto instance = std::make_shared<VLSettingNotificationTab>();
  return instance;
}

void VLSettingNotificationTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingNotificationTab>(VLClass<VLSettingNotificationTab>{}); }

void VLSettingNotificationTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDNotification, [](VLSettingTabID) {
    return VLSettingNotificationViewController::isVisible();
  });
}
