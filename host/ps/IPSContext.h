#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSContextSink.h"
#include "ps/IPSMeetingUIConfig.h"
#include "ps/PSTypes.h"

class INBUserProfile;

namespace ps {
// The context's guard against deepfakes: 1 while effects are disabled.
class IPSDeepfakeConfig {
 public:
  virtual ~IPSDeepfakeConfig() = default;
  virtual int IsVideoEffectsDisabled() = 0;
};
}  // namespace ps

namespace ps {
// What the running meeting does with the user's video: 1 for YES.
class IPSMeetingStatus {
 public:
  virtual ~IPSMeetingStatus() = default;
  virtual int IsVappStudioPublishing() = 0;
  virtual int IsMySelfInVeltAppImmersiveMode() = 0;
};

// The service's context: features enabled per scene, user flags, the hosts
// allowed to unmute the user, marks and the signed-in user. Marks are numbers,
// not bits.
class IPSContext {
 public:
  virtual ~IPSContext() = default;
  virtual void AddSink(IPSContextSink* sink) = 0;
  virtual void RemoveSink(IPSContextSink* sink) = 0;
  // 1 when the web enables the auto-hide option of meeting controls.
  virtual int IsWebEnableAutoHideInterfaces() = 0;
  virtual IPSMeetingUIConfig* GetMeetingUIConfig() = 0;

  virtual std::int32_t Is3DAvatarEnabled(PSScene scene) = 0;
  virtual std::int32_t IsCustom3DAvatarEnabled(PSScene scene) = 0;
  virtual std::int32_t IsAnimal3DAvatarEnabled(PSScene scene) = 0;
  virtual std::int32_t IsVideoVirtualBkgndEnabled(PSScene scene) = 0;
  virtual int IsPersonalizedAudioIsolationEnabled() = 0;
  // 1: audio settings go through the service.
  virtual int IsUnifiedAudioSettings() = 0;

  // Smart recognition, 1 for YES: the switch, face and voice offered.
  virtual int IsSmartRecognitionEnabled() = 0;
  virtual int IsSmartRecognitionForVideoEnabled() = 0;
  virtual int IsShowSmartRecognitionForVoiceEnabled() = 0;
  virtual int IsUserAcceptedSmartRecognitionVoicePopup() = 0;
  // What the user enrolled, and the voice disclaimer agreed.
  virtual int IsSmartRecognitionImageRegistered() = 0;
  virtual int IsSmartRecognitionVoiceRegistered() = 0;
  virtual int IsSmartRecognitionImageIdeal() = 0;
  virtual int IsAgreedSmartRecognitionVoiceDisclaimer() = 0;
  // SNT enrolments of room systems (VH) and of the product family (Orchard):
  // offered, and the user's own switched on.
  virtual int IsVHSNTEnrollmentForVoiceEnabled() = 0;
  virtual int IsOrchardSNTEnrollmentForVoiceEnabled() = 0;
  virtual int IsVHSNTForVoiceEnabled() = 0;
  virtual int IsOrchardSNTForVoiceEnabled() = 0;
  virtual int IsVHSNTEnrollmentForVideoEnabled() = 0;
  virtual int IsVHSNTForVideoEnabled() = 0;

  // The 64-bit user flag set: 1 when every bit of the mask is set.
  virtual int TestUserFlag(std::uint64_t mask) = 0;
  virtual void SetUserFlag(std::uint64_t mask, bool value) = 0;
  virtual void ClearUserFlag(std::uint64_t mask) = 0;

  virtual std::int32_t GetAllowedUnmutePrivacyHostInfoCount() = 0;
  // False when there is no record at the index.
  virtual bool GetAllowedUnmutePrivacyHostInfoAt(std::int32_t index, PSAllowedUnmuteHostInfo& info) = 0;
  // 1 when the host was on the list.
  virtual int RemoveAllowedUnmutePrivacyHostInfo(const Bsk::CStringT<char>& hostID) = 0;

  // Whether removing a filter an in-meeting app set asks first: non-zero to ask.
  virtual int IsAskBeforeRemovingAppFilter() = 0;
  virtual void SetAskBeforeRemovingAppFilter(bool ask) = 0;
  // Whether deleting a virtual background asks first (non-zero to ask), by
  // scene; the settings read it with 0.
  virtual int NeedConfirmDeleteVB(std::uint64_t scene, int which) = 0;
  virtual void SetNeedConfirmDeleteVB(std::uint64_t scene, bool ask) = 0;

  virtual void SetMark(PSScene scene, std::int32_t mark) = 0;
  virtual void ClearMark(PSScene scene, std::int32_t mark) = 0;
  virtual int TestMark(PSScene scene, std::int32_t mark) = 0;
  virtual void SetUserMark(std::int32_t mark) = 0;
  virtual void ClearUserMark(std::int32_t mark) = 0;
  virtual int TestUserMark(std::int32_t mark) = 0;

  // Owned by the main application; null when nobody is signed in.
  virtual INBUserProfile* GetUserProfile() = 0;

  // Effects policy per scene: on when non-zero.
  virtual std::int32_t IsVideoVirtualBkgndLocked(PSScene scene) = 0;
  virtual std::int32_t IsVideoVirtualBkgndForced(PSScene scene) = 0;
  virtual std::int32_t IsDynamicVideoVirtualBkgndEnabled(PSScene scene) = 0;
  virtual std::int32_t IsGenerativeAIVBEnabled(PSScene scene) = 0;
  // The user may delete own backgrounds; the Add tile is enabled, and shown.
  virtual std::int32_t IsVirtualBkgndDeletable(PSScene scene) = 0;
  virtual std::int32_t IsAddVirtualBkgndEnabled(PSScene scene) = 0;
  virtual std::int32_t IsAddVirtualBkgndVisible(PSScene scene) = 0;
  virtual std::int32_t IsVideoFilterEnabled(PSScene scene) = 0;
  virtual std::int32_t IsStudioEffectEnabled(PSScene scene) = 0;
  virtual std::int32_t IsPoseCorrectionEnabled(PSScene scene) = 0;
  virtual std::int32_t IsPhotorealisticAvatarEnabled(PSScene scene) = 0;
  // Null when the service keeps no deepfake guard.
  virtual IPSDeepfakeConfig* GetDeepfakeConfig() = 0;
  // Null when the service keeps no meeting state.
  virtual IPSMeetingStatus* GetMeetingStatus() = 0;

  // The account's feature-flags word (bit 28: cloud recording is offered).
  virtual std::uint64_t GetFeatureFlags() = 0;
  // The cloud-recording gate's two queries: recording to the cloud is
  // enabled (non-zero), and the storage figures are hidden (non-zero).
  virtual std::int32_t IsCloudRecordingEnabled() = 0;
  virtual std::int32_t IsCloudRecordingStorageHidden() = 0;
  // A feature of the account by number (1: personal wallpapers); on when non-zero.
  virtual std::int32_t IsFeatureEnabled(std::int32_t feature) = 0;
};

}  // namespace ps
