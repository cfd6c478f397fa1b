/*
 * Adapts the service's callback interface to the app. Consent prompts, download states, device
 * approvals and the loading request go to the manager, playback events go to the phone module, and
 * a logout both closes the manager's window and posts a sign-out notice.
 */
#pragma once

#include <memory>

#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"

class VLEscrowServiceMgr;

// Receives the escrow events of the key-backup service and hands them to its
// escrow manager (held strongly, may be nil) and to the calling module.
class VLEscrowServiceSink : public VlPTKbCryptoNS::IVlKbEscrowEventSink {
 public:
  explicit VLEscrowServiceSink(std::shared_ptr<VLEscrowServiceMgr> manager);
  ~VLEscrowServiceSink() override;

  void OnInitUserPersistentAuthEx(const std::string& userId, const std::string& deviceId, const std::string& accountId,
                                  const std::string& region, bool success, const std::string& message) override;
  void OnLogoutAndDeprovision(const VlPTKbCryptoNS::VlKbString& userId) override;
  // The result holds either the prompt or an error; isResult must be checked before the prompt
  // text is read.
  void DisplayConsentPrompt(const VlPTKbCryptoNS::VlKbString& callId,
                            const VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlWebPromptText>& result) override;
  void OnEscrowPlayVoicemail(
      const VlPTKbCryptoNS::VlKbString& callId,
      const VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlEscrowVoicemailItemData>& result) override;
  void OnRequestVoicemailPlayUrlFinish(
      const VlPTKbCryptoNS::VlKbString& callId,
      const VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlKbString>& result) override;
  void OnEscrowDownloadVoicemailStart(
      const VlPTKbCryptoNS::VlKbString& callId,
      const VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlKbEmptyResult>& result) override;
  void OnEscrowDownloadVoicemailFinished(
      const VlPTKbCryptoNS::VlKbString& callId,
      const VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlKbString>& result) override;
  void NotifyDeviceApproved(const veltbase::DeviceApprovedInfo& info) override;
  void NotifyShowEscrowLoadingWindow() override;

 private:
  // Set once in the constructor and not changed later. The strong reference keeps the manager
  // alive for as long as the sink exists, so dropping the sink is what lets go of it.
  std::shared_ptr<VLEscrowServiceMgr> manager_;
};
