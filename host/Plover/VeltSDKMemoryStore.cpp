/*
 * Holds JSON values by integer key under one mutex, with getters that check the stored type before
 * reading it.
 */
#include "Plover/VeltSDKMemoryStore.h"

bool VeltSDKMemoryStore::isExistKey(int key) {
  std::lock_guard lock(mutex_);
  return values_.count(key) > 0;
}

bool VeltSDKMemoryStore::getBoolValueForKey(int key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // A missing key and a stored false both answer false; isExistKey tells them apart.
  if (it == values_.end()) return false;
  if (it->second.is_boolean()) return it->second.get<bool>();
  // Numbers count as true unless zero: 0 gives false, 0.5 gives true.
  if (it->second.is_number()) return it->second.get<double>() != 0;
  return false;
}

bool VeltSDKMemoryStore::getStringValueForKey(int key, std::string& value) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // On a missing key or another type the caller's string is left unchanged.
  if (it == values_.end() || !it->second.is_string()) return false;
  value = it->second.get<std::string>();
  return true;
}

void VeltSDKMemoryStore::setValue(int key, nlohmann::json value) {
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
}

void VeltSDKMemoryStore::removeKey(int key) {
  std::lock_guard lock(mutex_);
  values_.erase(key);
}
