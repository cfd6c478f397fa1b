#pragma once

#include <memory>
#include <string>

#include "AppKit/NSTableCellView.h"

class NSImageView;
class NSTextField;
class VLHelpButton;
class VLSAccountDeviceViewModel;

// One row of the older device list: type icon, name, presence and a
// sign-out button for that chat device. Reused by the identifier
// "VLDevices". Main thread only.
class VLSettingAccountDeviceCellView : public NSTableCellView {
 public:
  static constexpr const char* kIdentifier = "VLDevices";
  static std::shared_ptr<VLSettingAccountDeviceCellView> make();

  // Stores the object; a record also fills the row.
  void updateDeviceInfo(std::shared_ptr<NSObject> object);
  void refreshInfo(const VLSAccountDeviceViewModel& model);
  void onSignOut();

  const std::string& deviceID() const { return deviceID_; }
  const std::string& resouce() const { return resouce_; }
  const std::shared_ptr<NSImageView>& deviceType() const { return deviceType_; }
  const std::shared_ptr<NSTextField>& deviceDescription() const { return deviceDescription_; }
  const std::shared_ptr<NSImageView>& statusImage() const { return statusImage_; }
  const std::shared_ptr<NSTextField>& statusDescription() const { return statusDescription_; }
  const std::shared_ptr<VLHelpButton>& actionButton() const { return actionButton_; }

 private:
  void build();

  std::shared_ptr<NSImageView> deviceType_, statusImage_;
  std::shared_ptr<NSTextField> deviceDescription_, statusDescription_;
  std::shared_ptr<VLHelpButton> actionButton_;
  std::string deviceID_, resouce_;
};
