/*
 * Copies the service's upload record into an object of its own, folding the raw status and error
 * code into small ranges where 0 covers whatever is not recognised.
 */
#include "SettingsServiceClient/VLPSUploadResult.h"

std::shared_ptr<VLPSUploadResult> VLPSUploadResult::initWithCppResult(const ps::PSUploadResult* result) {
  auto upload = std::make_shared<VLPSUploadResult>();
  if (!result) return upload;
  upload->recordingID_ = result->recordingID;
  if (!result->webRecordingID.IsEmpty()) upload->webRecordingID_ = result->webRecordingID.str();
  upload->status_ = convertStatus(result->status);
  upload->errorReason_ = convertErrorReason(result->errorCode);
  // The raw code is kept because several codes can fold into reason 0.
  upload->errorReasonValue_ = result->errorCode;
  upload->retryable_ = result->retryable != 0;
  return upload;
}

long VLPSUploadResult::convertStatus(std::int32_t status) { return status >= 1 && status <= 3 ? status : 0; }

long VLPSUploadResult::convertErrorReason(std::int32_t errorCode) {
  // Three ranges become one run without gaps: 1001 to 1005 give 1 to 5, 1010 to 1014 give 6 to 10,
  // and 2001 to 2003 give 11 to 13. A code between them, such as 1007, gives 0.
  if (errorCode >= 1001 && errorCode <= 1005) return errorCode - 1000;
  if (errorCode >= 1010 && errorCode <= 1014) return errorCode - 1004;
  if (errorCode >= 2001 && errorCode <= 2003) return errorCode - 1990;
  return 0;
}
