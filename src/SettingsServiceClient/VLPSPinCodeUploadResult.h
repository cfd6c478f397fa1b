/*
 * Holds an upload's outcome as independent values that the setters fill in one by one. A new
 * object reads as a failure with no strings, and setting success neither requires nor fills the
 * file ID.
 */
#pragma once

#include <optional>
#include <string>

#include "Foundation/NSObject.h"

// The outcome of a pin-code upload.
class VLPSPinCodeUploadResult : public NSObject {
 public:
  bool success() const { return success_; }
  void setSuccess(bool value) { success_ = value; }
  const std::optional<std::string>& fileID() const { return fileID_; }
  void setFileID(std::optional<std::string> value) { fileID_ = std::move(value); }
  const std::optional<std::string>& attachType() const { return attachType_; }
  void setAttachType(std::optional<std::string> value) { attachType_ = std::move(value); }
  const std::optional<std::string>& attachSubType() const { return attachSubType_; }
  void setAttachSubType(std::optional<std::string> value) { attachSubType_ = std::move(value); }

 private:
  bool success_ = false;
  // Unset differs from an empty string, so test for a value before reading it.
  std::optional<std::string> fileID_;
  std::optional<std::string> attachType_;
  std::optional<std::string> attachSubType_;
};
