/*
 * Compares and hashes devices by kind, pseudo-device flags and ID.
 */
#include "SettingsServiceClient/VLPSDevice.h"

#include <functional>

bool VLPSDevice::isEqual(const NSObject* other) const {
  if (other == this) return true;
  auto* device = dynamic_cast<const VLPSDevice*>(other);
  // The kind is checked before the pseudo flags, so a "Same as System" camera never equals a "Same
  // as System" microphone. Name and alias play no part.
  if (!device || device->isVideo_ != isVideo_) return false;
  if (isSameAsSystem_ && device->isSameAsSystem_) return true;
  if (isNone_ && device->isNone_) return true;
  return deviceID_ && device->deviceID_ && *deviceID_ == *device->deviceID_;
}

std::size_t VLPSDevice::hash() const {
  std::size_t idHash = deviceID_ ? std::hash<std::string>{}(*deviceID_) : 0;
  return idHash ^ (isVideo_ ? 1 : 2) ^ (isSameAsSystem_ ? 4 : 8) ^ (isNone_ ? 16 : 32);
}
