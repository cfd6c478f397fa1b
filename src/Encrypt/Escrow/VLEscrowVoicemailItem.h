#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

// One escrowed voicemail for the phone module to play. Its metadata and
// addresses are never logged.
class VLEscrowVoicemailItem : public NSObject {
 public:
  static std::shared_ptr<VLEscrowVoicemailItem> initWithItem(VlPTKbCryptoNS::VlSIPVoiceMailItem item);

  std::string voicemailID, fromUserName, fromPhoneNumber, fromJid, fwdExtID, fwdExtName;
  std::int64_t createTime = 0;
  bool isRestricted = false, isPhoneNumberVerified = false, isAdvanceEncrypted = false;
  std::optional<std::string> encryptionMetadata;
  std::string mediaFileID, playUrl, downloadUrl;
  std::int64_t mediaFileDuration = 0;
  std::string mediaFormat, ownerUserID;
};
