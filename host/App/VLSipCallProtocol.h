#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VLEscrowVoicemailItem;

// Router protocol of the host's calling module; every method is optional.
class VLSipCallProtocol {
 public:
  virtual ~VLSipCallProtocol() = default;
  virtual void onAudioDeviceUpdated() {}
  virtual void onAudioDeviceUpdatedForCCI() {}
  // The key-backup service started (or failed to).
  virtual void onVoicemailKBServiceFinishInit(bool success) { (void)success; }
  virtual void onEncryptProvisionSuccess() {}
  virtual void onEncryptDeviceApprovalFlowCompleted() {}
  virtual void showEscrowVoicemailPlaybackWindowWithItems(const std::vector<std::shared_ptr<VLEscrowVoicemailItem>>& items) {
    (void)items;
  }
  virtual void onRequestEscrowVoicemailPlayUrlFinish(const std::string& callId, bool isSuccess, long errorCode,
                                                     const std::string& playUrl) {
    (void)callId, (void)isSuccess, (void)errorCode, (void)playUrl;
  }
};
