/*
 * Receives the key-backup service's answers and events, and also answers a few yes-or-no questions
 * put to the client. Outcomes come in two forms: an int flag with a separate text or error
 * description, or one error-or-result value. Since the callbacks have default bodies, an
 * implementation whose signature differs slightly still compiles as a new function and is not
 * called through this interface; marking it override turns that slip into a compile error.
 */
#pragma once

#include "VlPTKbCryptoNS/VlKbRecords.h"

namespace VlPTKbCryptoNS {

// Result sink of the key-backup service. Every answer carries the call id of
// its request. Callbacks a client does not need keep their empty bodies.
class IVlKbServiceSink {
 public:
  virtual ~IVlKbServiceSink() = default;
  virtual void OnInitUserPersistentAuthEx(const VlKbString& userId, const VlKbString& deviceId,
                                          const VlKbString& accountId, const VlKbString& region, int success,
                                          const VlKbString& message) {
    (void)userId, (void)deviceId, (void)accountId, (void)region, (void)success, (void)message;
  }
  virtual void OnServiceStateChanged(std::int32_t state) { (void)state; }
  // This and the next two return a value straight to the caller, unlike the callbacks around them.
  // A sink that leaves them alone answers no to all three.
  virtual bool IsNeedUserConsent() { return false; }
  virtual bool IsUIReady() { return false; }
  virtual bool IsInMeeting() { return false; }
  virtual void OnKeyRotated(std::uint64_t seqno) { (void)seqno; }
  virtual void OnSessionExpired() {}
  virtual void OnServiceRestarted() {}
  virtual void OnConfigChanged() {}
  virtual void OnServerSigchainChanged() {}
  virtual void OnDiagnosticReport(const VlKbString& report) { (void)report; }
  // There is no result record here: the flag tells success, and the error description is passed in
  // both cases.
  virtual void OnApproveFromBackupKey(const VlKbString& callId, int success, const VlKbErrorDesc& error) {
    (void)callId, (void)success, (void)error;
  }
  virtual void OnEnsureDeviceIsProvisioned(const VlKbString& callId,
                                           const VlKbErrorOrResult<VlEnsureDeviceIsProvisionedResult>& result) {
    (void)callId, (void)result;
  }
  virtual void OnGetIdentityAndDevices(const VlKbString& callId,
                                       const VlKbErrorOrResult<VlIdentityAndDevices>& result) {
    (void)callId, (void)result;
  }
  virtual void OnProvisionFirstDevice(const VlKbString& callId,
                                      const VlKbErrorOrResult<VlProvisionFirstDeviceResult>& result) {
    (void)callId, (void)result;
  }
  virtual void OnReviewIdentityAndDevices(const VlKbString& callId,
                                          const VlKbErrorOrResult<VlReviewIdentityAndDevicesResult>& result) {
    (void)callId, (void)result;
  }
  // Has no call id, unlike the answers around it, so a client cannot pair it with a request it
  // made.
  virtual void OnIdentityOrDeviceChanged(const VlIdentityOrDeviceChangedData& data) { (void)data; }
  virtual void NotifyNeedBackupKey() {}
  virtual void OnGetDevicesToReviewForBackupKey(const VlKbString& callId,
                                                const VlKbErrorOrResult<VlDevicesToReviewForBackupKey>& result) {
    (void)callId, (void)result;
  }
  virtual void OnGenerateBackupKeyEx(const VlKbString& callId,
                                     const VlKbErrorOrResult<VlGenerateBackupKeyResult>& result) {
    (void)callId, (void)result;
  }
  virtual void OnLogoutAndDeprovision(const VlKbString& userId) { (void)userId; }
  virtual void NotifyDeviceApproved(const VlKbDeviceApprovedInfo& info) { (void)info; }
  // Success brings no new device list or sequence number, so a client that needs them has to ask
  // again with GetIdentityAndDevices. In the simulated account a successful revoke raises the
  // number by one, which makes the number the client held stale.
  virtual void OnRevokeDevice(const VlKbString& callId, const VlKbErrorOrResult<VlKbEmptyResult>& result) {
    (void)callId, (void)result;
  }
  virtual void OnDeviceNameChanged(const VlKbString& deviceId) { (void)deviceId; }
  virtual void NotifyDismissIdentityOrDeviceChanged(std::uint64_t seqno) { (void)seqno; }
  virtual void NotifyShowDeviceAndActivity() {}
  virtual void OnEscrowStateChanged(std::int32_t state) { (void)state; }
  virtual void OnKbTelemetry(const VlKbString& event) { (void)event; }
};

}  // namespace VlPTKbCryptoNS
