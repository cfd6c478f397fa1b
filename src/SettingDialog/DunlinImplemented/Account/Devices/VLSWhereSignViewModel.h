#pragma once

#include <memory>
#include <string>

#include "Foundation/NSObject.h"

class NSImage;

// One signed-in session as its card shows it. Empty host texts become the
// placeholder ("unknown"); an empty hardware of a "macOS" session becomes
// "Apple", so the page sets os before deviceHardware. Filled once, on the
// loading job, then only read on the main thread.
class VLSWhereSignViewModel : public NSObject {
 public:
  VLSWhereSignViewModel();

  const std::string& placeholder() const { return placeholder_; }
  const std::string& deviceIdentifier() const { return deviceIdentifier_; }
  void setDeviceIdentifier(const std::string& text) { deviceIdentifier_ = orPlaceholder(text); }
  const std::string& deviceType() const { return deviceType_; }
  void setDeviceType(std::string text) { deviceType_ = std::move(text); }
  const std::string& deviceName() const { return deviceName_; }
  void setDeviceName(const std::string& text) { deviceName_ = orPlaceholder(text); }
  const std::string& deviceHardware() const { return deviceHardware_; }
  void setDeviceHardware(const std::string& text);
  const std::string& os() const { return os_; }
  void setOs(const std::string& text) { os_ = orPlaceholder(text); }
  const std::string& location() const { return location_; }
  void setLocation(const std::string& text) { location_ = orPlaceholder(text); }
  const std::string& lastLoginTime() const { return lastLoginTime_; }
  void setLastLoginTime(const std::string& text) { lastLoginTime_ = orPlaceholder(text); }
  bool currentSession() const { return currentSession_; }
  void setCurrentSession(bool on) { currentSession_ = on; }
  bool disableShowHardwareInfo() const { return disableShowHardwareInfo_; }
  void setDisableShowHardwareInfo(bool on) { disableShowHardwareInfo_ = on; }
  bool isMSDK() const { return isMSDK_; }
  void setIsMSDK(bool on) { isMSDK_ = on; }

  // The device icon's resource name by deviceType (case matters), and the icon.
  std::string imageName() const;
  std::shared_ptr<NSImage> image() const;
  // Hardware, location and OS are all the placeholder.
  bool needHidenUnkonwnInfo() const;

 private:
  std::string orPlaceholder(const std::string& text) const { return text.empty() ? placeholder_ : text; }

  std::string placeholder_;
  std::string deviceIdentifier_, deviceType_, deviceName_, deviceHardware_, os_, location_, lastLoginTime_;
  bool currentSession_ = false, disableShowHardwareInfo_ = false, isMSDK_ = false;
};
