#pragma once

// The host's URL utility.
class IVeltUrlUtils {
 public:
  virtual ~IVeltUrlUtils() = default;
  // 1 when the UTF-8 URL belongs to the current web environment.
  virtual int IsUrlMatchCurrentEnv(const char* utf8Url) = 0;
};

// The utility, or none while the host has not created it.
IVeltUrlUtils* GetVeltUrlUtils();
