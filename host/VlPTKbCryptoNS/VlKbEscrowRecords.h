/*
 * Defines plain value records for the escrow exchange and for voicemail items. A prompt brings the
 * identity, the texts and a request string; the user's choices travel back as a VlEscrowUIData,
 * which ConsentPromptAction takes together with a request string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "VlPTKbCryptoNS/VlKbRecords.h"

namespace VlPTKbCryptoNS {

// One consent prompt of the organisation's escrow.
struct VlWebPromptText {
  std::uint64_t command = 0;
  VlIdentityAndDevices identityAndDevices;
  // The simulated service fills this in for command 9 only; for other commands the key stays
  // empty.
  VlGenerateBackupKeyResult backupKeyResult;
  VlKbString title;
  VlKbString message;
  VlFingerprintAndCtime adminFingerprint;
  VlFingerprintAndCtime userFingerprint;
  VlKbString webPromptRequest;
  bool allowUserCreateBackupKey = false;
};

// The user's answer: the devices to remove, then a typed backup key.
struct VlEscrowUIData {
  std::vector<VlKbString> toRevokeDeviceIds;
  VlKbString backupKey;
};

struct VlSIPVoiceMailItem {
  VlKbString voicemailID;
  Bsk::Time createTime;
  VlKbString fromUserName;
  VlKbString fromPhoneNumber;
  VlKbString fromJid;
  VlKbString fwdExtID;
  VlKbString fwdExtName;
  bool isRestricted = false;
  bool isPhoneNumberVerified = false;
  bool isAdvanceEncrypted = false;
  // Optional, so that absent metadata can be told from an empty string.
  std::optional<VlKbString> encryptionMetadata;
  VlKbString mediaFileID;
  VlKbString playUrl;
  VlKbString downloadUrl;
  std::uint32_t mediaFileDuration = 0;
  VlKbString mediaFormat;
  VlKbString ownerUserID;
};

struct VlEscrowVoicemailItemData {
  std::vector<VlSIPVoiceMailItem> items;
};

}  // namespace VlPTKbCryptoNS

namespace veltbase {
struct DeviceApprovedInfo {
  bool isBackupKey = false;
  VlPTKbCryptoNS::VlKbString deviceId;
};
}  // namespace veltbase
