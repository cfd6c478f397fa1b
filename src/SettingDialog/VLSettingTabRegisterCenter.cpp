/*
 * Keeps the settings tabs in a map by tab ID and passes window and search events on to them. The
 * broadcasts walk a copy made by allTabs(), so a tab may register or unregister during its call
 * without upsetting the loop. The display order is not stored: it is worked out from the tabs'
 * priorities on each enumeration.
 */
#include "SettingDialog/VLSettingTabRegisterCenter.h"

#include "Helper/VLSingleton.h"

#include <algorithm>

#include "Curlew/CSettingSearchDataInterface.h"
#include "Helper/VLSettingHelper.h"
#include "SettingDialog/VLSettingPageTable.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingTabRegisterCenter> VLSettingTabRegisterCenter::shared() {
  return VLSingleton<VLSettingTabRegisterCenter>::shared();
}

void VLSettingTabRegisterCenter::startUp() {
  for (const auto& page : VLSettingPages())
    if (page.registerAtStartUp) page.registerAtStartUp();
}

void VLSettingTabRegisterCenter::setSettingWindow(std::weak_ptr<IVLSettingWindow> window) {
  window_ = std::move(window);
  // Reaches the tabs registered so far; later ones get the window in registerTab(), so window and
  // tabs may arrive in either order.
  for (auto& tab : allTabs()) tab->setSettingWindow(window_);
}

void VLSettingTabRegisterCenter::registerTab(std::shared_ptr<IVLSettingBaseTab> tab) {
  if (!tab || !tab->info()) return;
  tab->setSettingWindow(window_);
  // A tab whose ID is already in the map replaces the earlier one. std::move is only a cast, so
  // the ID is still read from a filled pointer before the assignment empties it.
  tabMap_[tab->info()->tabID()] = std::move(tab);
}

void VLSettingTabRegisterCenter::unregisterTab(IVLSettingBaseTab* tab) {
  if (!tab || !tab->info() || tab->info()->tabID() == VLSettingTabIDNone) return;
  tabMap_.erase(tab->info()->tabID());
}

bool VLSettingTabRegisterCenter::isRegistered(const IVLSettingBaseTab* tab) const {
  if (!tab || !tab->info() || tab->info()->tabID() == VLSettingTabIDNone) return false;
  auto it = tabMap_.find(tab->info()->tabID());
  // Compares the object as well as the ID: a tab whose entry was taken over by another with the
  // same ID counts as not registered.
  return it != tabMap_.end() && it->second.get() == tab;
}

std::shared_ptr<IVLSettingBaseTab> VLSettingTabRegisterCenter::tabWithTabID(VLSettingTabID tabID) const {
  auto it = tabMap_.find(tabID);
  return it == tabMap_.end() ? nullptr : it->second;
}

// The copied pointers share ownership, so a tab removed from the map during a walk lives until the
// walk ends.
std::vector<std::shared_ptr<IVLSettingBaseTab>> VLSettingTabRegisterCenter::allTabs() const {
  std::vector<std::shared_ptr<IVLSettingBaseTab>> tabs;
  for (const auto& [_, tab] : tabMap_) tabs.push_back(tab);
  return tabs;
}

void VLSettingTabRegisterCenter::enumerateOrderedTabs(
    const std::function<void(const std::shared_ptr<IVLSettingBaseTab>&)>& block) const {
  if (!block) return;
  auto tabs = allTabs();
  // Lower priorities come first, and a tab without info counts as 0. Equal priorities keep the
  // order allTabs() gave them: 20, 10, 20 comes out as second, first, third.
  std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) {
    auto pa = a->info() ? a->info()->priority() : 0, pb = b->info() ? b->info()->priority() : 0;
    return pa < pb;
  });
  for (const auto& tab : tabs) block(tab);
}

void VLSettingTabRegisterCenter::syncTabs() {
  for (auto& tab : allTabs()) tab->sync();
}
void VLSettingTabRegisterCenter::windowWillActivate() {
  for (auto& tab : allTabs()) tab->windowWillActivate();
}
void VLSettingTabRegisterCenter::windowDidBecomeKey() {
  for (auto& tab : allTabs()) tab->windowDidBecomeKey();
}
void VLSettingTabRegisterCenter::windowWillAppear() {
  for (auto& tab : allTabs()) tab->windowWillAppear();
}
void VLSettingTabRegisterCenter::windowDidAppear() {
  for (auto& tab : allTabs()) tab->windowDidAppear();
}
void VLSettingTabRegisterCenter::windowWillClose(const NSNotification& notification) {
  for (auto& tab : allTabs()) tab->windowWillClose(notification);
}

void VLSettingTabRegisterCenter::userWillSearch() {
  auto* searchInterface = VLSettingHelper::searchInterface();
  // Without a search interface no tab is told of the search.
  if (!searchInterface) return;
  for (auto& tab : allTabs()) tab->userWillSearch(searchInterface);
}

void VLSettingTabRegisterCenter::userStopSearch() {
  if (auto* searchInterface = VLSettingHelper::searchInterface()) searchInterface->EndSearch();
}
