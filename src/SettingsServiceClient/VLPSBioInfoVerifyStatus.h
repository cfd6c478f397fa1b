#pragma once

#include <string>

#include "Foundation/NSObject.h"

// 0, 1 or 2: the service's verification status when it is 1 or 2, else 0.
using VLPSBioVerifyStatus = long;
// Face checks as bits 1, 2, 4 and 8.
using VLPSBioFaceStatusType = long;

// A camera's bio-info verification status.
class VLPSBioInfoVerifyStatus : public NSObject {
 public:
  const std::string& deviceID() const { return deviceID_; }
  void setDeviceID(std::string value) { deviceID_ = std::move(value); }
  VLPSBioVerifyStatus verifyStatus() const { return verifyStatus_; }
  void setVerifyStatus(VLPSBioVerifyStatus value) { verifyStatus_ = value; }
  VLPSBioFaceStatusType warningTypes() const { return warningTypes_; }
  void setWarningTypes(VLPSBioFaceStatusType value) { warningTypes_ = value; }
  VLPSBioFaceStatusType errorTypes() const { return errorTypes_; }
  void setErrorTypes(VLPSBioFaceStatusType value) { errorTypes_ = value; }

 private:
  std::string deviceID_;
  VLPSBioVerifyStatus verifyStatus_ = 0;
  VLPSBioFaceStatusType warningTypes_ = 0;
  VLPSBioFaceStatusType errorTypes_ = 0;
};
