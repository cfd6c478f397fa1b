/*
 * Declares the escrow requests as calls that return nothing, so an outcome can reach the caller
 * only by another way, such as a sink added beforehand. Sinks are raw pointers, which express no
 * ownership.
 */
#pragma once

#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

namespace VlPTKbCryptoNS {

class IVlKbEscrowEventSink;

// The escrow side of the key-backup service.
class IVlKbEscrowService {
 public:
  virtual ~IVlKbEscrowService() = default;
  virtual void AddSink(IVlKbEscrowEventSink* sink) = 0;
  virtual void RemoveSink(IVlKbEscrowEventSink* sink) = 0;
  virtual void ConsentPromptAction(const VlKbString& callId, const VlKbString& webPromptRequest,
                                   const VlEscrowUIData& data) = 0;
  virtual void GenerateEscrowBackupKey(const VlKbString& callId) = 0;
  virtual void CancelDownloadVoicemail(const VlKbString& callId) = 0;
};

}  // namespace VlPTKbCryptoNS
