/*
 * Looks up and changes interface pointers by id, each call under the module's own mutex.
 */
#include "Heron/BskMQModule.h"

void* BskMQModule::GetInterface(const std::string& interfaceID) {
  std::lock_guard lock(mutex_);
  auto it = interfaces_.find(interfaceID);
  // Null means an unknown id, or one registered with a null pointer.
  return it == interfaces_.end() ? nullptr : it->second;
}

void BskMQModule::setInterface(const std::string& interfaceID, void* interface) {
  std::lock_guard lock(mutex_);
  interfaces_[interfaceID] = interface;
}

void BskMQModule::removeInterface(const std::string& interfaceID) {
  std::lock_guard lock(mutex_);
  interfaces_.erase(interfaceID);
}

void BskMQModule::clear() {
  std::lock_guard lock(mutex_);
  interfaces_.clear();
}
