/*
 * Declares the key-backup requests, which return nothing and report through sinks registered with
 * AddSink. Requests that act on a list of devices also carry a sequence number and an
 * acknowledgement of access loss, which let the account refuse a request based on an outdated
 * view. The escrow side is reached from here as a separate interface.
 */
#pragma once

#include <vector>

#include "VlPTKbCryptoNS/VlKbRecords.h"

namespace VlPTKbCryptoNS {

class IVlKbEscrowService;
class IVlKbServiceSink;

// Request interface of the key-backup service. Each request is answered
// later, once, on the sink, under its call id.
class IVlKbService {
 public:
  virtual ~IVlKbService() = default;
  virtual void AddSink(IVlKbServiceSink* sink) = 0;
  virtual void RemoveSink(IVlKbServiceSink* sink) = 0;
  // The answering callback has no call id parameter; it names the user, device and account
  // instead.
  virtual void InitUserPersistentAuthEx(const VlKbInitParam& param) = 0;
  virtual void EnsureDeviceIsProvisioned(const VlKbString& callId) = 0;
  virtual void ProvisionFirstDevice(const VlKbString& callId) = 0;
  virtual void GetIdentityAndDevices(const VlKbString& callId) = 0;
  virtual void ReviewIdentityAndDevices(const VlKbString& callId, const VlReviewIdentityAndDevicesParam& param) = 0;
  virtual void GenerateBackupKeyEx(const VlKbString& callId) = 0;
  virtual void ApproveFromBackupKey(const VlKbString& callId, const VlKbString& backupKey, std::uint64_t seqno,
                                    const std::vector<VlKbString>& deviceIds, bool accessLossAck) = 0;
  virtual void GetDevicesToReviewForBackupKey(const VlKbString& callId, const VlKbString& backupKey) = 0;
  virtual void RevokeDevice(const VlKbString& callId, const std::vector<VlKbString>& deviceIds, std::uint64_t seqno,
                            bool accessLossAck) = 0;
  // Can be null, as when the controls make the escrow service unavailable, so test the pointer
  // before use.
  virtual IVlKbEscrowService* CreateOrGetEscrowService() = 0;
};

}  // namespace VlPTKbCryptoNS
