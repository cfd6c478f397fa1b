#pragma once

// The host's device helper, a class-method protocol: the camera access
// check asks the user when access was never granted, and answers whether
// it is granted.
class VLDeviceHelperProtocol {
 public:
  virtual ~VLDeviceHelperProtocol() = default;
  virtual bool checkVideoDeviceAuthorized() = 0;
};
