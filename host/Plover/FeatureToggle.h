#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace Bsk {
// The toggle's text for a service; NO when the toggle is unknown.
bool QueryFeatureToggle(const char* serviceName, const char* toggleName, std::string& value);
}  // namespace Bsk

// The in-memory feature toggles behind QueryFeatureToggle.
class FeatureToggleStore {
 public:
  static FeatureToggleStore& shared();

  bool value(const std::string& serviceName, const std::string& toggleName, std::string& value) const;
  void setValue(const std::string& serviceName, const std::string& toggleName, const std::string& value);
  void removeValue(const std::string& serviceName, const std::string& toggleName);
  void clear();

 private:
  friend struct VLKitSharedAccess;
  FeatureToggleStore() = default;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> values_;
};
