/*
 * Maps identifiers to tabs in one shared registry, with lookups and changes under the same mutex.
 */
#include "Osprey/VLTabsRegisterCenter.h"

#include "Foundation/VLKitShared.h"

VLTabsRegisterCenter& VLTabsRegisterCenter::defaultCenter() { return *VLKitShared<VLTabsRegisterCenter>(); }

std::shared_ptr<NSObject> VLTabsRegisterCenter::getTabOfIdentifier(const std::string& identifier) {
  std::lock_guard lock(mutex_);
  auto it = tabs_.find(identifier);
  return it == tabs_.end() ? nullptr : it->second;
}

void VLTabsRegisterCenter::registerTab(const std::string& identifier, std::shared_ptr<NSObject> tab) {
  std::lock_guard lock(mutex_);
  // A second tab under the same identifier replaces the first; a caller that already looked up the
  // old one keeps it alive.
  tabs_[identifier] = std::move(tab);
}

void VLTabsRegisterCenter::removeAllTabs() {
  std::lock_guard lock(mutex_);
  tabs_.clear();
}
