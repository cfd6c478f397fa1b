/*
 * Declares a key-value store that callers read through the helper interface while its owner fills
 * it with setValue and removeKey.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSObject.h"
#include "Plover/IVeltSDKMemoryHelper.h"

// The simulated SDK host's store; values are booleans or strings.
class VeltSDKMemoryStore : public NSObject, public IVeltSDKMemoryHelper {
 public:
  bool isExistKey(int key) override;
  bool getBoolValueForKey(int key) override;
  bool getStringValueForKey(int key, std::string& value) override;

  void setValue(int key, nlohmann::json value);
  void removeKey(int key);

 private:
  // Taken by each method, the setters included; it is not recursive, so no method may call another
  // while holding it.
  std::mutex mutex_;
  std::map<int, nlohmann::json> values_;
};
