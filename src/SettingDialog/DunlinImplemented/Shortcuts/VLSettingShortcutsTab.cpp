/*
 * Supplies the shared Shortcuts tab, announces its class to the router under the tab's protocol,
 * and registers it without a visibility test of its own.
 */
#include "SettingDialog/DunlinImplemented/Shortcuts/VLSettingShortcutsTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingShortcutsTab> VLSettingShortcutsTab::shared() {
  return VLSingleton<VLSettingShortcutsTab>::shared();
}

void VLSettingShortcutsTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingShortcutTab>(VLClass<VLSettingShortcutsTab>{}); }

void VLSettingShortcutsTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDShortcut); }
