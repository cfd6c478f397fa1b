/*
 * Answers toggle queries from a map in memory, keyed by service name and toggle name together.
 * QueryFeatureToggle goes through the shared store, and each store method that touches the map
 * holds the same mutex for its whole body.
 */
#include "Plover/FeatureToggle.h"

#include "Foundation/VLKitShared.h"

namespace Bsk {
bool QueryFeatureToggle(const char* serviceName, const char* toggleName, std::string& value) {
  // A null name has to be turned away here, since building a std::string from null is undefined.
  if (!serviceName || !toggleName) return false;
  return FeatureToggleStore::shared().value(serviceName, toggleName, value);
}
}  // namespace Bsk

FeatureToggleStore& FeatureToggleStore::shared() { return *VLKitShared<FeatureToggleStore>(); }

bool FeatureToggleStore::value(const std::string& serviceName, const std::string& toggleName,
                               std::string& value) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find({serviceName, toggleName});
  // A miss leaves the caller's text as it was.
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

void FeatureToggleStore::setValue(const std::string& serviceName, const std::string& toggleName,
                                  const std::string& value) {
  std::lock_guard lock(mutex_);
  values_[{serviceName, toggleName}] = value;
}

void FeatureToggleStore::removeValue(const std::string& serviceName, const std::string& toggleName) {
  std::lock_guard lock(mutex_);
  values_.erase({serviceName, toggleName});
}

void FeatureToggleStore::clear() {
  std::lock_guard lock(mutex_);
  values_.clear();
}
