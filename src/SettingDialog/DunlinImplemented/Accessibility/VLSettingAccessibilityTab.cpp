#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingAccessibilityTab> VLSettingAccessibilityTab::shared() {
  static auto instance = std::make_shared<VLSettingAccessibilityTab>();
  return instance;
}

void VLSettingAccessibilityTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAccessibilityTab>(VLClass<VLSettingAccessibilityTab>{}); }

void VLSettingAccessibilityTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAccessibility); }
