#pragma once

#include <string>

// The SDK host's in-memory key-value store with integer keys (router singleton).
class IVeltSDKMemoryHelper {
 public:
  virtual ~IVeltSDKMemoryHelper() = default;
  virtual bool isExistKey(int key) = 0;
  virtual bool getBoolValueForKey(int key) = 0;
  virtual bool getStringValueForKey(int key, std::string& value) = 0;
};
