/*
 * Copies an account or fingerprint record into a plain display object, then derives the heading
 * text and the date line from the copied fields.
 */
#include "Wren/VLEncryptIdentity.h"

#include <cctype>

#include "Wren/VLEncryptDevice.h"

namespace {
constexpr std::int64_t kTypeShowsUpdatedTime = 5;
}

VLEncryptIdentity::VLEncryptIdentity(const VlPTKbCryptoNS::VlBasicAccountInfo& info)
    : name_(info.name.str()),
      type_(info.type),
      unreviewed_(!info.reviewed),
      past_(info.past),
      removed_(info.removed),
      removedTime_(info.removedTime.ToTimeT()),
      addedTime_(info.addedTime.ToTimeT()),
      updatedTime_(info.updatedTime.ToTimeT()) {}

std::string VLEncryptIdentity::capitalDesc() const {
  std::string text = desc_;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 0x7f become where char is signed.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string VLEncryptIdentity::timeString() const {
  auto dated = [](const char* what, std::int64_t time) {
    return time ? what + VLEncryptDateString(time) : std::string();
  };
  // Removed or past wins over the type: a past account of type 5 whose removed time is 0 gives
  // empty text, not its updated date.
  if (removed_ || past_) return dated("Removed ", removedTime_);
  if (type_ == kTypeShowsUpdatedTime) return dated("Updated ", updatedTime_);
  return dated("Added ", addedTime_);
}

VLEncryptFingerprint::VLEncryptFingerprint(const VlPTKbCryptoNS::VlFingerprintAndCtime& fingerprint, bool isAdmin)
    : isAdmin_(isAdmin) {
  name_ = fingerprint.fingerprint.str();
  addedTime_ = fingerprint.ctime.ToTimeT();
}
