#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingNotificationTab> VLSettingNotificationTab::shared() {
  return VLSingleton<VLSettingNotificationTab>::shared();
}

void VLSettingNotificationTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingNotificationTab>(VLClass<VLSettingNotificationTab>{}); }

void VLSettingNotificationTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDNotification, [](VLSettingTabID) {
    return VLSettingNotificationViewController::isVisible();
  });
}
