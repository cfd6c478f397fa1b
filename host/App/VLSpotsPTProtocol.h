#pragma once

#include <string>

// A main-application module told of hot-key setting changes (router singleton).
class VLSpotsPTProtocol {
 public:
  virtual ~VLSpotsPTProtocol() = default;
  virtual void hotkeySettingChange(const std::string& hotkeyId) { (void)hotkeyId; }
};
