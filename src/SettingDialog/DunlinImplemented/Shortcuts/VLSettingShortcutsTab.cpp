#include "SettingDialog/DunlinImplemented/Shortcuts/VLSettingShortcutsTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingShortcutsTab> VLSettingShortcutsTab::shared() {
  static auto instance = std::make_shared<VLSettingShortcutsTab>();
  return instance;
}

void VLSettingShortcutsTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingShortcutTab>(VLClass<VLSettingShortcutsTab>{}); }

void VLSettingShortcutsTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDShortcut); }
