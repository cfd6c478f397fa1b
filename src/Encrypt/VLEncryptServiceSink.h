/*
 * Declares the receiving end of the key-backup service: the service calls in through the
 * overrides, and nothing declared here starts a request. Answers to a single request carry a
 * callId to match them with it, while the Notify methods and OnIdentityOrDeviceChanged report
 * events and carry none.
 */
#pragma once

#include "VlPTKbCryptoNS/IVlKbServiceSink.h"

// Receives the key-backup service's results and hands them, converted, to
// the encryption manager singleton and to the calling module. It runs on the
// thread the service calls it on (the main thread) and keeps no state.
class VLEncryptServiceSink : public VlPTKbCryptoNS::IVlKbServiceSink {
 public:
  using VlKbString = VlPTKbCryptoNS::VlKbString;
  // Stands for either a T or an error, so an override has to find out which one it got before it
  // reads the result.
  template <class T>
  using Answer = VlPTKbCryptoNS::VlKbErrorOrResult<T>;

  VLEncryptServiceSink();
  ~VLEncryptServiceSink() override;

  void OnInitUserPersistentAuthEx(const VlKbString& userId, const VlKbString& deviceId, const VlKbString& accountId,
                                  const VlKbString& region, int success, const VlKbString& message) override;
  // The outcome comes as two separate arguments here, not as an Answer, so an error object is
  // passed whatever success says.
  void OnApproveFromBackupKey(const VlKbString& callId, int success,
                              const VlPTKbCryptoNS::VlKbErrorDesc& error) override;
  void OnEnsureDeviceIsProvisioned(const VlKbString& callId,
                                   const Answer<VlPTKbCryptoNS::VlEnsureDeviceIsProvisionedResult>& result) override;
  void OnGetIdentityAndDevices(const VlKbString& callId,
                               const Answer<VlPTKbCryptoNS::VlIdentityAndDevices>& result) override;
  void OnProvisionFirstDevice(const VlKbString& callId,
                              const Answer<VlPTKbCryptoNS::VlProvisionFirstDeviceResult>& result) override;
  void OnReviewIdentityAndDevices(const VlKbString& callId,
                                  const Answer<VlPTKbCryptoNS::VlReviewIdentityAndDevicesResult>& result) override;
  void OnIdentityOrDeviceChanged(const VlPTKbCryptoNS::VlIdentityOrDeviceChangedData& data) override;
  void NotifyNeedBackupKey() override;
  void OnGetDevicesToReviewForBackupKey(const VlKbString& callId,
                                        const Answer<VlPTKbCryptoNS::VlDevicesToReviewForBackupKey>& result) override;
  void OnGenerateBackupKeyEx(const VlKbString& callId,
                             const Answer<VlPTKbCryptoNS::VlGenerateBackupKeyResult>& result) override;
  void OnLogoutAndDeprovision(const VlKbString& userId) override;
  void NotifyDeviceApproved(const VlPTKbCryptoNS::VlKbDeviceApprovedInfo& info) override;
  // The result type carries no data, so this answer tells only whether the call worked and, if
  // not, the error.
  void OnRevokeDevice(const VlKbString& callId, const Answer<VlPTKbCryptoNS::VlKbEmptyResult>& result) override;
  // The sequence number is unsigned here but signed in VLEncryptStoreData, so a value moved
  // between the two changes type.
  void NotifyDismissIdentityOrDeviceChanged(std::uint64_t seqno) override;
  void NotifyShowDeviceAndActivity() override;
};
