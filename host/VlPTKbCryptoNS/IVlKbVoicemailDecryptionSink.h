#pragma once

#include "VlPTKbCryptoNS/VlKbRecords.h"

namespace VlPTKbCryptoNS {

// Voicemail-decryption callbacks of the key-backup service, the first part
// of the escrow sink's table.
class IVlKbVoicemailDecryptionSink {
 public:
  virtual ~IVlKbVoicemailDecryptionSink() = default;
  virtual void OnDecryptVoicemailStart(const VlKbString& callId) { (void)callId; }
  virtual void OnDecryptVoicemailProgress(const VlKbString& callId, std::int32_t percent) {
    (void)callId, (void)percent;
  }
  virtual void OnDecryptVoicemailFinished(const VlKbString& callId) { (void)callId; }
  virtual void OnDecryptVoicemailFailed(const VlKbString& callId, std::int32_t code) { (void)callId, (void)code; }
  virtual void OnVoicemailKeyUpdated() {}
  virtual void OnDecryptVoicemailCanceled(const VlKbString& callId) { (void)callId; }
};

}  // namespace VlPTKbCryptoNS
