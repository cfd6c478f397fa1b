#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"
#include "ps/PSTypes.h"

// The module's form of the service's recording action token: 1 recording a
// clip (the default), 2 creating an avatar, with the web record information
// (a JSON text) and its "from" value.
class VLPSActionToken : public NSObject {
 public:
  VLPSActionToken() = default;

  static std::shared_ptr<VLPSActionToken> initWithActionToken(const ps::PSAsyncRecordingActionToken* token);
  // Nil unless the text is a JSON object whose "recordType" is "recordingClip" or "createAvatar".
  static std::shared_ptr<VLPSActionToken> initWithRecordInfo(const std::optional<std::string>& recordInfo);

  ps::PSAsyncRecordingActionToken psActionToken() const;
  ps::PSAsyncRecordingActionType psActionType() const;
  static unsigned long actionType(ps::PSAsyncRecordingActionType type);
  static ps::PSAsyncRecordingActionType psActionType(unsigned long type);

  unsigned long actionType() const { return actionType_; }
  void setActionType(unsigned long type) { actionType_ = type; }
  const std::optional<std::string>& webRecordInfo() const { return webRecordInfo_; }
  // Re-derives `from` whenever the text changes.
  void setWebRecordInfo(std::optional<std::string> webRecordInfo);
  const std::optional<std::string>& from() const { return from_; }
  void setFrom(std::optional<std::string> from) { from_ = std::move(from); }

  // Takes "from" out of the text; leaves it as it was when there is no non-empty one.
  void updateFromValue();

 private:
  unsigned long actionType_ = 1;
  std::optional<std::string> webRecordInfo_;
  std::optional<std::string> from_;
};
