/*
 * Keeps typed settings by section and key in one mutex-guarded map, behind the interface that
 * GetAppContext hands out. A write replaces whatever the key held, type included, and a typed read
 * succeeds only when the stored type matches. Presence is a separate flag: it decides whether
 * GetAppContext answers the store or null, and changing it leaves the values alone.
 */
#include "Plover/AppContext.h"

#include "Foundation/VLKitShared.h"

namespace Bsk {
INVQAppContext* GetAppContext() {
  auto& store = AppContextStore::shared();
  return store.isPresent() ? &store : nullptr;
}
}  // namespace Bsk

AppContextStore& AppContextStore::shared() { return *VLKitShared<AppContextStore>(); }

int AppContextStore::ExistsItem(const char* section, const char* key) {
  // Must come before the lookup: the map key is a pair of std::string, and building one from a
  // null pointer is undefined.
  if (!section || !key) return 0;
  std::lock_guard lock(mutex_);
  return values_.count({section, key}) ? 1 : 0;
}

bool AppContextStore::GetBoolItem(const char* section, const char* key, bool& value) {
  if (!section || !key) return false;
  std::lock_guard lock(mutex_);
  auto it = values_.find({section, key});
  // The caller's value stays untouched when the key is missing or holds another type; a stored
  // int32 of 1 is not read as true.
  if (it == values_.end() || !std::holds_alternative<bool>(it->second)) return false;
  value = std::get<bool>(it->second);
  return true;
}

bool AppContextStore::SetBoolItem(const char* section, const char* key, bool value) {
  if (!section || !key) return false;
  std::lock_guard lock(mutex_);
  values_[{section, key}] = value;
  return true;
}

bool AppContextStore::GetInt32Item(const char* section, const char* key, std::int32_t& value) {
  if (!section || !key) return false;
  std::lock_guard lock(mutex_);
  auto it = values_.find({section, key});
  if (it == values_.end() || !std::holds_alternative<std::int32_t>(it->second)) return false;
  value = std::get<std::int32_t>(it->second);
  return true;
}

bool AppContextStore::GetStringItem(const char* section, const char* key, Bsk::CStringT<char>& value) {
  if (!section || !key) return false;
  std::lock_guard lock(mutex_);
  auto it = values_.find({section, key});
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return false;
  value = Bsk::CStringT<char>(std::get<std::string>(it->second));
  return true;
}

void AppContextStore::setPresent(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

bool AppContextStore::isPresent() const {
  std::lock_guard lock(mutex_);
  return present_;
}

void AppContextStore::setInt32Item(const std::string& section, const std::string& key, std::int32_t value) {
  std::lock_guard lock(mutex_);
  values_[{section, key}] = value;
}

void AppContextStore::setStringItem(const std::string& section, const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  values_[{section, key}] = value;
}

void AppContextStore::removeItem(const std::string& section, const std::string& key) {
  std::lock_guard lock(mutex_);
  values_.erase({section, key});
}

void AppContextStore::clear() {
  std::lock_guard lock(mutex_);
  values_.clear();
  // Clearing also makes the context present again, so a test of its absence must call
  // setPresent(false) afterwards.
  present_ = true;
}
