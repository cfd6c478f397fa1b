#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "App/VLOndemandHostRecords.h"
#include "Foundation/NSNotificationCenter.h"
#include "Plover/CStringT.h"

// Router event protocols of the host. Every method is optional.

class VLLoginProtocol {
 public:
  virtual ~VLLoginProtocol() = default;
  virtual void willLogin() {}
  virtual void didLogin() {}
  virtual void willLogout() {}
  virtual void didLogout() {}
  virtual void loginWindowDidShow() {}
};

// The application's own events.
class VLAppProtocol {
 public:
  virtual ~VLAppProtocol() = default;
  virtual void applicationWillTerminate(const NSNotification& notification) { (void)notification; }
};

class VLMeetingProtocol {
 public:
  virtual ~VLMeetingProtocol() = default;
  virtual void onCallStatusChange(long status) { (void)status; }
  virtual void onMeetingStatusChanged(long status) { (void)status; }
  virtual void willLeaveMeeting() {}
  // A status command of the conference (318 and 319: the smart-recognition
  // enrolments), with its parameter. The answer says whether it was taken;
  // the host still tells every target.
  virtual bool onConfStatusChanged(std::int32_t cmd, std::int32_t params) {
    (void)cmd, (void)params;
    return false;
  }
};

class VLPTSinkProtocol {
 public:
  virtual ~VLPTSinkProtocol() = default;
  virtual bool sinkRingtoneCheckUpdate(const Bsk::CStringT<char>& checkValue, const Bsk::CStringT<char>& downloadURL,
                                       const Bsk::CStringT<char>& releaseNote, const Bsk::CStringT<char>& requestID,
                                       std::int32_t result) {
    (void)checkValue, (void)downloadURL, (void)releaseNote, (void)requestID, (void)result;
    return false;
  }
  // Speech-recognition checks and the web service's file downloads.
  virtual void notifyToCheckUpdateASRLibrary() {}
  virtual void notifyToCheckUpdateASRModels(const std::vector<VLHostOndemandProductInfo>& models) { (void)models; }
  virtual void notifyToCheckUpdateASRCommonModel(const VLHostCommonModelInfo& model) { (void)model; }
  virtual void notifyToPauseAllDownloadingASRModels() {}
  virtual void onDownloadingFileByUrl(const Bsk::CStringT<char>& requestID, const Bsk::CStringT<char>& localFilePath,
                                      std::uint32_t result) {
    (void)requestID, (void)localFilePath, (void)result;
  }
  // The chat's sign-in token was revoked; the host's record is opaque.
  virtual void onRevokeXmppToken(const void* info, std::uint32_t result) { (void)info, (void)result; }
};

// The host's reachability reports.
class VLPNetworkConnectionSinkProtocol {
 public:
  virtual ~VLPNetworkConnectionSinkProtocol() = default;
  virtual void onReachabilityFlagsChanged(bool reachable, const std::string& ipAddress) {
    (void)reachable, (void)ipAddress;
  }
};

class VLVappStatusProtocol {
 public:
  virtual ~VLVappStatusProtocol() = default;
  virtual void onVappEnableStatusChanged(bool enabled) { (void)enabled; }
};

// Device events of the host's audio and video engine. The command is the
// host's DEVICE_CMD; what a parameter means depends on the command.
// The host's policy store: a policy of that id changed.
class VLPTPolicyUpdateProtocol {
 public:
  virtual ~VLPTPolicyUpdateProtocol() = default;
  virtual void policyUpdate(int policyID) { (void)policyID; }
};

class IVLDeviceProtocol {
 public:
  virtual ~IVLDeviceProtocol() = default;
  virtual void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) {
    (void)cmd, (void)param, (void)handle;
  }
  virtual void onAudioLevelChanged(std::uint32_t level, std::uint32_t handle, bool isMic) {
    (void)level, (void)handle, (void)isMic;
  }
};

// The host's requests to the Audio page's controller.
class IVLAudioSettingViewProtocol {
 public:
  virtual ~IVLAudioSettingViewProtocol() = default;
  virtual void refreshAudioSettingUI() {}
  virtual void closePersonalVoiceDisclaimerIfNeed() {}
  virtual void mt_checkPersonalizedVoiceState() {}
};

class VLPTUIEventCenterProtocol {
 public:
  virtual ~VLPTUIEventCenterProtocol() = default;
  virtual void machineWillSleep() {}
  virtual void machineDidWake() {}
  virtual void chatUIDidLoad() {}
  virtual void sipUIDidLoad() {}
};
