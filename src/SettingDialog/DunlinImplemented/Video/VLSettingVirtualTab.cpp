/*
 * Connects the Video & Effects tab to its page. Requests to show a section, select a search result
 * or stop the preview go to whatever settingItem() returns, and are dropped while it returns null.
 * Creating the item also subscribes the page to video events, and closing the window stops the
 * preview before the base class handles the close.
 */
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"

std::shared_ptr<VLSettingVirtualTab> VLSettingVirtualTab::shared() {
  return VLSingleton<VLSettingVirtualTab>::shared();
}

void VLSettingVirtualTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingVirtualTab>(VLClass<VLSettingVirtualTab>{});
}

void VLSettingVirtualTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDVideo,
                              [](VLSettingTabID) { return VLSettingVirtualViewController::isVisible(); });
}

void VLSettingVirtualTab::createItem() {
  VLSettingPageTab::createItem();
  // The base class has to create the item first, since settingItem() is what supplies the page to
  // subscribe.
  if (auto page = settingItem()) page->startObservingVideoEvents();
}

void VLSettingVirtualTab::stopPreview() {
  if (auto page = settingItem()) page->stopPreview();
}

// Matching is exact and case-sensitive: "vb", "avatar" and "filter" open their sections, while
// another string, such as "filters" or an empty one, does nothing.
void VLSettingVirtualTab::showWithOption(const std::string& option) {
  if (option == "vb")
    showVB();
  else if (option == "avatar")
    showAvatar();
  else if (option == "filter")
    showFilters();
}

void VLSettingVirtualTab::windowWillClose(const NSNotification& notification) {
  stopPreview();
  VLSettingLog("windowWillClose");
  VLSettingPageTab::windowWillClose(notification);
}

void VLSettingVirtualTab::onSearchSelect(const std::string& itemID) {
  if (auto page = settingItem()) page->onSearchSelect(itemID);
}
void VLSettingVirtualTab::showVB() {
  if (auto page = settingItem()) page->showVB();
}
void VLSettingVirtualTab::showFilters() {
  if (auto page = settingItem()) page->showFilters();
}
void VLSettingVirtualTab::showAvatar() {
  if (auto page = settingItem()) page->showAvatar();
}
void VLSettingVirtualTab::showVirtualEffects() {
  if (auto page = settingItem()) page->showVirtualEffects();
}

void VLSettingVirtualTab::closeVideoTab() {
  VLSettingLog("closeVideoTab");
  if (isSelected()) {
    VLSettingLog("close vb");
    if (auto settings = settingWindow()) settings->close();
  }
  VLCloseVirtualEffectsWindowOfProcess();
}
