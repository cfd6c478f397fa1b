/*
 * Ties the Accessibility page to its tab id. load() registers the class with the router under its
 * protocol, and registerTab() passes this tab to the built-in registration helper.
 */
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingAccessibilityTab> VLSettingAccessibilityTab::shared() {
  return VLSingleton<VLSettingAccessibilityTab>::shared();
}

void VLSettingAccessibilityTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAccessibilityTab>(VLClass<VLSettingAccessibilityTab>{}); }

void VLSettingAccessibilityTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAccessibility); }
