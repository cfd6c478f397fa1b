/*
 * Carries the service's answer about whether and how long a recording may be made, as plain values
 * with setters and no checks between them. The return code tells whether the query worked, and
 * canCreate() holds the verdict separately, so a caller needs both.
 */
#pragma once

#include <optional>
#include <string>

#include "Foundation/NSObject.h"

// The limits on creating a recording. Success is the return code alone.
class VLPSLimitationInfo : public NSObject {
 public:
  // The error code is not consulted: return code 0 with error code 5 still counts as success.
  bool success() const { return returnCode_ == 0; }

  bool canCreate() const { return canCreate_; }
  void setCanCreate(bool value) { canCreate_ = value; }
  unsigned long errorCode() const { return errorCode_; }
  void setErrorCode(unsigned long value) { errorCode_ = value; }
  unsigned long returnCode() const { return returnCode_; }
  void setReturnCode(unsigned long value) { returnCode_ = value; }
  long maxDuration() const { return maxDuration_; }
  void setMaxDuration(long value) { maxDuration_ = value; }
  const std::optional<std::string>& canNotCreateMsg() const { return canNotCreateMsg_; }
  void setCanNotCreateMsg(std::optional<std::string> value) { canNotCreateMsg_ = std::move(value); }
  const std::optional<std::string>& moreURL() const { return moreURL_; }
  void setMoreURL(std::optional<std::string> value) { moreURL_ = std::move(value); }
  const std::optional<std::string>& upgradeURL() const { return upgradeURL_; }
  void setUpgradeURL(std::optional<std::string> value) { upgradeURL_ = std::move(value); }
  bool supportPaidResolution() const { return supportPaidResolution_; }
  void setSupportPaidResolution(bool value) { supportPaidResolution_ = value; }

 private:
  // Starts as false, so creation counts as refused until a setter says otherwise, even though the
  // initial return code is 0.
  bool canCreate_ = false;
  unsigned long errorCode_ = 0;
  unsigned long returnCode_ = 0;
  long maxDuration_ = 0;
  std::optional<std::string> canNotCreateMsg_;
  std::optional<std::string> moreURL_;
  std::optional<std::string> upgradeURL_;
  bool supportPaidResolution_ = false;
};
