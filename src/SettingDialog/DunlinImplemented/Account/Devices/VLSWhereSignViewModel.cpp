/*
 * Supplies the fallback texts and icon choice of a session; the placeholder is localised once per
 * model, so the setters and the final check compare the same string.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"

#include "Starling/StarlingImage.h"
#include "Starling/VLUtil.h"

VLSWhereSignViewModel::VLSWhereSignViewModel() : placeholder_(localizedString("unknown")) {}

// The os is read at the moment of the call: an empty text set before the os is "macOS" stays the
// placeholder.
void VLSWhereSignViewModel::setDeviceHardware(const std::string& text) {
  if (!text.empty())
    deviceHardware_ = text;
  else
    deviceHardware_ = os_ == "macOS" ? "Apple" : placeholder_;
}

std::string VLSWhereSignViewModel::imageName() const {
  if (deviceType_ == "pc") return "velt_setting_device_mac";
  if (deviceType_ == "pad") return "velt_setting_device_pad";
  if (deviceType_ == "mobile") return "velt_setting_device_phone";
  if (deviceType_ == "pvh") return "velt_setting_device_pvh";
  if (deviceType_ == "browser" || deviceType_ == "pwa") return "velt_setting_device_browser";
  return "velt_setting_device_unknown";
}

// The kit's named images: each is read once, not once per card.
std::shared_ptr<NSImage> VLSWhereSignViewModel::image() const { return resourceNamedImage(imageName()); }

// One known value is enough to return false.
bool VLSWhereSignViewModel::needHidenUnkonwnInfo() const {
  return deviceHardware_ == placeholder_ && location_ == placeholder_ && os_ == placeholder_;
}
