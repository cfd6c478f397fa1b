/*
 * Answers the list of installed web apps from what the setters stored. Being absent and declining
 * are separate: an absent service gives callers a null pointer, a declining one is found but
 * answers false.
 */
#include "Plover/WebAppListStore.h"

#include "Foundation/VLKitShared.h"

WebAppListStore& WebAppListStore::shared() { return *VLKitShared<WebAppListStore>(); }

bool WebAppListStore::GetInstalledWebApps(std::vector<Bsk::WebAppVersionInfo>& apps) {
  std::lock_guard lock(mutex_);
  // Declining leaves the caller's vector as it was; success replaces it, even with an empty list.
  if (declines_) return false;
  apps = apps_;
  return true;
}

void WebAppListStore::setPresent(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

bool WebAppListStore::present() {
  std::lock_guard lock(mutex_);
  return present_;
}

void WebAppListStore::setDeclines(bool declines) {
  std::lock_guard lock(mutex_);
  declines_ = declines;
}

void WebAppListStore::setApps(std::vector<Bsk::WebAppVersionInfo> apps) {
  std::lock_guard lock(mutex_);
  apps_ = std::move(apps);
}

Bsk::IUnifyWebViewServiceEx* Bsk::GetUnifyWebViewServiceEx() {
  auto& store = WebAppListStore::shared();
  return store.present() ? &store : nullptr;
}
