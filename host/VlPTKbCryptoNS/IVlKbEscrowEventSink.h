/*
 * Receives escrow events as virtual callbacks whose default bodies do nothing, so a client
 * overrides just those it needs. Outcomes arrive with a call id and an error-or-result value,
 * while plain notices carry little or no data. The voicemail-decryption callbacks come through a
 * virtual base, so a class that reaches that base by several virtual routes still holds one copy
 * of it.
 */
#pragma once

#include <string>

#include "VlPTKbCryptoNS/IVlKbVoicemailDecryptionSink.h"
#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

namespace VlPTKbCryptoNS {

// Escrow events of the key-backup service: consent prompts, escrowed
// voicemail, approvals, the loading window, start and log-out.
class IVlKbEscrowEventSink : public virtual IVlKbVoicemailDecryptionSink {
 public:
  // The service sink has a callback of this name with VlKbString arguments and an int for success.
  // A class deriving from both sinks must override both forms to hear both.
  virtual void OnInitUserPersistentAuthEx(const std::string& userId, const std::string& deviceId,
                                          const std::string& accountId, const std::string& region, bool success,
                                          const std::string& message) {
    (void)userId, (void)deviceId, (void)accountId, (void)region, (void)success, (void)message;
  }
  // Has the same signature as the service sink's callback, so in a class deriving from both sinks
  // one override serves both.
  virtual void OnLogoutAndDeprovision(const VlKbString& userId) { (void)userId; }
  virtual void OnEscrowAdminChanged() {}
  virtual void OnEscrowPolicyChanged() {}
  virtual void DisplayConsentPrompt(const VlKbString& callId, const VlKbErrorOrResult<VlWebPromptText>& result) {
    (void)callId, (void)result;
  }
  virtual void OnConsentPromptTimeout(const VlKbString& callId) { (void)callId; }
  virtual void OnEscrowKeyRotated() {}
  virtual void OnEscrowServiceStopped() {}
  virtual void OnEscrowTelemetry(const VlKbString& event) { (void)event; }
  virtual void OnEscrowPlayVoicemail(const VlKbString& callId,
                                     const VlKbErrorOrResult<VlEscrowVoicemailItemData>& result) {
    (void)callId, (void)result;
  }
  virtual void OnRequestVoicemailPlayUrlFinish(const VlKbString& callId, const VlKbErrorOrResult<VlKbString>& result) {
    (void)callId, (void)result;
  }
  // The result type is empty, so this tells only whether the start succeeded; the finish callback
  // below carries a string.
  virtual void OnEscrowDownloadVoicemailStart(const VlKbString& callId,
                                              const VlKbErrorOrResult<VlKbEmptyResult>& result) {
    (void)callId, (void)result;
  }
  virtual void OnEscrowDownloadVoicemailFinished(const VlKbString& callId,
                                                 const VlKbErrorOrResult<VlKbString>& result) {
    (void)callId, (void)result;
  }
  virtual void NotifyDeviceApproved(const veltbase::DeviceApprovedInfo& info) { (void)info; }
  virtual void NotifyShowEscrowLoadingWindow() {}
};

}  // namespace VlPTKbCryptoNS
