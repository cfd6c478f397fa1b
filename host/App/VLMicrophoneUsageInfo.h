#pragma once

#include <string>
#include <vector>

#include "Foundation/NSObject.h"

// The applications that use the microphone, as the audio page shows them.
class VLMicrophoneUsageInfo : public NSObject {
 public:
  const std::vector<std::string>& appNames() const { return appNames_; }
  void setAppNames(std::vector<std::string> value) { appNames_ = std::move(value); }
  const std::vector<std::string>& appIdentifiers() const { return appIdentifiers_; }
  void setAppIdentifiers(std::vector<std::string> value) { appIdentifiers_ = std::move(value); }
  const std::vector<std::string>& allActiveApps() const { return allActiveApps_; }
  void setAllActiveApps(std::vector<std::string> value) { allActiveApps_ = std::move(value); }
  long appsTotalNum() const { return appsTotalNum_; }
  void setAppsTotalNum(long value) { appsTotalNum_ = value; }
  long appsChangeNum() const { return appsChangeNum_; }
  void setAppsChangeNum(long value) { appsChangeNum_ = value; }
  bool usageType() const { return usageType_; }
  void setUsageType(bool value) { usageType_ = value; }

 private:
  std::vector<std::string> appNames_;
  std::vector<std::string> appIdentifiers_;
  std::vector<std::string> allActiveApps_;
  long appsTotalNum_ = 0;
  long appsChangeNum_ = 0;
  bool usageType_ = false;
};
