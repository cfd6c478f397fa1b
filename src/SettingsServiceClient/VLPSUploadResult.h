/*
 * Holds an upload's outcome as plain values, filled from a service record by initWithCppResult and
 * open to change through the setters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"
#include "ps/PSTypes.h"

// The outcome of a recording upload.
class VLPSUploadResult : public NSObject {
 public:
  VLPSUploadResult() = default;
  // Defaults when there is no record.
  static std::shared_ptr<VLPSUploadResult> initWithCppResult(const ps::PSUploadResult* result);

  // 1 to 3 pass through unchanged and other values become 0.
  static long convertStatus(std::int32_t status);
  // Gives 1 to 13 for known codes and 0 for the rest, including a code of 0.
  static long convertErrorReason(std::int32_t errorCode);

  unsigned long recordingID() const { return recordingID_; }
  void setRecordingID(unsigned long value) { recordingID_ = value; }
  const std::optional<std::string>& webRecordingID() const { return webRecordingID_; }
  void setWebRecordingID(std::optional<std::string> value) { webRecordingID_ = std::move(value); }
  long status() const { return status_; }
  void setStatus(long value) { status_ = value; }
  long errorReason() const { return errorReason_; }
  void setErrorReason(long value) { errorReason_ = value; }
  // The service's code before conversion. Setting it does not update errorReason, nor the other
  // way round, so a caller changing one must set both.
  long errorReasonValue() const { return errorReasonValue_; }
  void setErrorReasonValue(long value) { errorReasonValue_ = value; }
  bool retryable() const { return retryable_; }
  void setRetryable(bool value) { retryable_ = value; }

 private:
  unsigned long recordingID_ = 0;
  // Stays nullopt when the record's ID is empty, so a converted record never holds an empty string
  // here.
  std::optional<std::string> webRecordingID_;
  long status_ = 0;
  long errorReason_ = 0;
  long errorReasonValue_ = 0;
  bool retryable_ = false;
};
