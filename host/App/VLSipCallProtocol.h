#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class VLEscrowVoicemailItem;
struct VLSipCallerIDList;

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
  virtual void showEscrowVoicemailPlaybackWindowWithItems(
      const std::vector<std::shared_ptr<VLEscrowVoicemailItem>>& items) {
    (void)items;
  }
  // Phone facts and the incoming-call notification block type; the flag
  // belongs to the calling module.
  virtual bool isSIPFeatureEnabled() { return false; }
  virtual bool isMitelEnabled() { return false; }
  virtual bool isCloudPBXEnable() { return false; }
  virtual bool isEnableIncomingCallNotificationFocusControl() { return false; }
  virtual std::int32_t getIncomingCallNotificationBlockType(bool* flag) {
    (void)flag;
    return 0;
  }
  virtual void setIncomingCallNotificationBlockType(std::int32_t type) { (void)type; }
  // Null when the module has no list.
  virtual std::shared_ptr<VLSipCallerIDList> getCallerIDListForRingtone() { return nullptr; }
  virtual void onRequestEscrowVoicemailPlayUrlFinish(const std::string& callId, bool isSuccess, long errorCode,
                                                     const std::string& playUrl) {
    (void)callId, (void)isSuccess, (void)errorCode, (void)playUrl;
  }
  // The phone system this client is set up with.
  virtual bool isPSIPhoneEnabled() { return false; }
  virtual bool isCloudPBXActive() { return false; }
  virtual bool isConnectSBAServer() { return false; }
  // {"macAddress": ..., "portId": ...} of the switch the desktop is attached to, or {}.
  virtual nlohmann::json getSwitchInfo() { return nlohmann::json::object(); }
  // Starts a call-session summary; the module posts
  // "onUpdateDiagnosticCallSessionSummary" with it, now or later, on a thread of its choosing.
  virtual void updateDiagnosticCallSessionSummary() {}
  // Call forwarding: whether it is offered and on, for the phone system and
  // for the Mitel system, and their settings windows (YES when shown).
  virtual bool isSipCallForwardingFeatureEnable() { return false; }
  virtual bool isSipCallForwardingInActive() { return false; }
  virtual bool isMitelCallForwardEnable() { return false; }
  virtual bool isPSISipCallForwardingInActive() { return false; }
  virtual bool showCallForwardingSetting() { return false; }
  virtual bool showPSICallForwardingSetting() { return false; }
};

inline constexpr const char* kOnUpdateDiagnosticCallSessionSummary = "onUpdateDiagnosticCallSessionSummary";
