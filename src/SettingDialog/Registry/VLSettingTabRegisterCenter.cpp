/*
 * Keeps the map from tab id to live tab and passes the Settings window's life cycle on to the
 * tabs. startUp goes through the page table and lets the tabs come in by themselves; others may
 * register later. The fan-out methods loop over the snapshot from allTabs(), which also keeps each
 * tab alive until the loop ends. The window is held weakly and reaches a tab both on registration
 * and when it is set, so either may happen first.
 */
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Base/VLSettingHelper.h"
#include "Base/VLSingleton.h"
#include "Curlew/CSettingSearchDataInterface.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingTabRegisterCenter> VLSettingTabRegisterCenter::shared() {
  return VLSingleton<VLSettingTabRegisterCenter>::shared();
}

void VLSettingTabRegisterCenter::startUp() {
  VL_CHECK_MAIN_THREAD();
  for (const auto& page : VLSettingPages())
    if (page.registerAtStartUp) page.registerAtStartUp();
}

void VLSettingTabRegisterCenter::setSettingWindow(std::weak_ptr<IVLSettingWindow> window) {
  VL_CHECK_MAIN_THREAD();
  window_ = std::move(window);
  for (auto& tab : allTabs()) tab->setSettingWindow(window_);
}

// A tab without info has no id to be stored under and is ignored. A second tab with the same id
// replaces the first.
void VLSettingTabRegisterCenter::registerTab(std::shared_ptr<IVLSettingBaseTab> tab) {
  VL_CHECK_MAIN_THREAD();
  if (!tab || !tab->info()) return;
  tab->setSettingWindow(window_);
  // The id can still be read here: std::move is just a cast, and the pointer is emptied inside the
  // assignment, after the key has been worked out.
  tabMap_[tab->info()->tabID()] = std::move(tab);
}

void VLSettingTabRegisterCenter::unregisterTab(IVLSettingBaseTab* tab) {
  VL_CHECK_MAIN_THREAD();
  if (!tab || !tab->info() || tab->info()->tabID() == VLSettingTabIDNone) return;
  tabMap_.erase(tab->info()->tabID());
}

bool VLSettingTabRegisterCenter::isRegistered(const IVLSettingBaseTab* tab) const {
  VL_CHECK_MAIN_THREAD();
  if (!tab || !tab->info() || tab->info()->tabID() == VLSettingTabIDNone) return false;
  auto it = tabMap_.find(tab->info()->tabID());
  // Compares the object as well as the id, so a tab that was replaced by another under its id
  // counts as not registered.
  return it != tabMap_.end() && it->second.get() == tab;
}

std::shared_ptr<IVLSettingBaseTab> VLSettingTabRegisterCenter::tabWithTabID(VLSettingTabID tabID) const {
  VL_CHECK_MAIN_THREAD();
  auto it = tabMap_.find(tabID);
  return it == tabMap_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IVLSettingBaseTab>> VLSettingTabRegisterCenter::allTabs() const {
  std::vector<std::shared_ptr<IVLSettingBaseTab>> tabs;
  tabs.reserve(tabMap_.size());
  for (const auto& [_, tab] : tabMap_) tabs.push_back(tab);
  return tabs;
}

void VLSettingTabRegisterCenter::enumerateOrderedTabs(
    const std::function<void(const std::shared_ptr<IVLSettingBaseTab>&)>& block) const {
  VL_CHECK_MAIN_THREAD();
  if (!block) return;
  // Each tab's priority read once, not at every comparison.
  std::vector<std::pair<std::int64_t, std::shared_ptr<IVLSettingBaseTab>>> tabs;
  tabs.reserve(tabMap_.size());
  for (const auto& [_, tab] : tabMap_) {
    auto info = tab->info();
    // A tab without info sorts as priority 0, ahead of those with a positive priority.
    tabs.emplace_back(info ? info->priority() : 0, tab);
  }
  // Equal priorities keep the order of tabMap_, which is by tab id. The block then runs on this
  // local list, so it may change the map.
  std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [_, tab] : tabs) block(tab);
}

void VLSettingTabRegisterCenter::syncTabs() {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->sync();
}
void VLSettingTabRegisterCenter::windowWillActivate() {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->windowWillActivate();
}
void VLSettingTabRegisterCenter::windowDidBecomeKey() {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->windowDidBecomeKey();
}
void VLSettingTabRegisterCenter::windowWillAppear() {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->windowWillAppear();
}
void VLSettingTabRegisterCenter::windowDidAppear() {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->windowDidAppear();
}
void VLSettingTabRegisterCenter::windowWillClose(const NSNotification& notification) {
  VL_CHECK_MAIN_THREAD();
  for (auto& tab : allTabs()) tab->windowWillClose(notification);
}

void VLSettingTabRegisterCenter::userWillSearch() {
  VL_CHECK_MAIN_THREAD();
  auto* searchInterface = VLSettingHelper::searchInterface();
  // Without a search interface the tabs are not told that a search begins.
  if (!searchInterface) return;
  for (auto& tab : allTabs()) tab->userWillSearch(searchInterface);
}

void VLSettingTabRegisterCenter::userStopSearch() {
  VL_CHECK_MAIN_THREAD();
  if (auto* searchInterface = VLSettingHelper::searchInterface()) searchInterface->EndSearch();
}
