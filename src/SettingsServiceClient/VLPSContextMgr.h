/*
 * Gives access to one scene's settings context, adding a single sink slot to the state of its
 * base. Two generic pairs, setMark/hasMark and setUserMark/hasUserMark, carry the named inline
 * accessors, which merely supply the enum value. defaultShared() and clipsShared() hand out the
 * instances held by the app managers of two scenes. Changes reach the sink only after
 * registerSink().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

class INBUserProfile;
class VLPSContextSink;

// The scene's service context: enabled features, voice isolation and smart
// recognition, the hosts allowed to unmute the user, marks and the signed-in
// user. Without the context queries answer NO, 0 or nil and commands do nothing.
class VLPSContextMgr : public VLPSObject {
 public:
  // Remembered facts of a scene, by the service's mark number.
  enum Mark : std::int32_t {
    // These numbers go to the service as they stand, so changing one would make its accessors read
    // and write a different mark.
    kMarkNotRemindRecordWithoutMic = 0,
    kMarkEnableRecordImmersive = 1,
    kMarkVideoEffectTipShown = 2,
    kMarkEnableShareComputerSound = 3,
    kMarkRemindPauseShareTipShown = 4,
    kMarkAIAvatarTipShown = 5,
    kMarkHighlightMouseClick = 6,
    kMarkMicMuted = 7,
    kMarkAdvancedSettingTipShown = 8,
  };
  // Numbered apart from Mark: 0 here equals kMarkNotRemindRecordWithoutMic but goes through other
  // service calls, so a UserMark must not be handed to setMark.
  enum UserMark : std::int32_t { kUserMarkClipsUnlimitedUser = 0 };

  explicit VLPSContextMgr(VLPSScene scene);
  ~VLPSContextMgr() override;
  static std::shared_ptr<VLPSContextMgr> defaultShared();
  static std::shared_ptr<VLPSContextMgr> clipsShared();

  void registerSink();
  void unregisterSink();

  bool is3DAvatarEnabled();
  bool isCustom3DAvatarEnabled();
  bool isAnimal3DAvatarEnabled();
  bool isVideoVirtualBkgndEnabled();
  bool isPersonalizedAudioIsolationEnabled();
  bool isFirstTimeUsePersonalVoiceIsolation();
  void setNotFirstTimeUsePersonalVoiceIsolation();
  void setFirstTimeUsePersonalVoiceIsolation(bool firstTime);
  bool isShowSmartRecognitionForVoiceEnabled();
  bool isUserAcceptedSmartRecognitionVoicePopup();

  // The count and the lookups are separate service calls, so a loop over the indices must still
  // check the result of each lookup.
  std::int32_t allowedUnmutePrivacyHostInfoCount();
  // Out-texts are written only when a record exists (nil for an empty value).
  bool getAllowedUnmutePrivacyHostInfoAtIndex(long index, std::optional<std::string>* hostID,
                                              std::optional<std::string>* hostName);
  // False also covers a missing context and a nil or empty ID, so it does not prove that the host
  // was not on the list.
  bool removeAllowedUnmutePrivacyHostInfo(const std::optional<std::string>& hostID);
  // From the main application, not the settings service.
  std::optional<std::string> activeMeetingHostID();

  void setMark(std::int32_t mark, bool value);
  bool hasMark(std::int32_t mark);
  void setUserMark(std::int32_t mark, bool value);
  bool hasUserMark(std::int32_t mark);

  // The accessors from here on keep no copy of their value. setMicMuted(true), for example,
  // becomes SetMark(scene, 7), and isMicMuted() asks the service for mark 7 again.
  bool notRemindRecordWithoutMic() { return hasMark(kMarkNotRemindRecordWithoutMic); }
  void setNotRemindRecordWithoutMic(bool value) { setMark(kMarkNotRemindRecordWithoutMic, value); }
  bool isEnableRecordImmersive() { return hasMark(kMarkEnableRecordImmersive); }
  void setEnableRecordImmersive(bool value) { setMark(kMarkEnableRecordImmersive, value); }
  bool hasVideoEffectTipShown() { return hasMark(kMarkVideoEffectTipShown); }
  void setHasVideoEffectTipShown(bool value) { setMark(kMarkVideoEffectTipShown, value); }
  bool isEnableShareComputerSound() { return hasMark(kMarkEnableShareComputerSound); }
  void setEnableShareComputerSound(bool value) { setMark(kMarkEnableShareComputerSound, value); }
  bool isRemindPauseShareTipShown() { return hasMark(kMarkRemindPauseShareTipShown); }
  void setRemindPauseShareTipShown(bool value) { setMark(kMarkRemindPauseShareTipShown, value); }
  bool hasAIAvatarTipShown() { return hasMark(kMarkAIAvatarTipShown); }
  void setHasAIAvatarTipShown(bool value) { setMark(kMarkAIAvatarTipShown, value); }
  bool isHighlightMouseClick() { return hasMark(kMarkHighlightMouseClick); }
  void setHighlightMouseClick(bool value) { setMark(kMarkHighlightMouseClick, value); }
  bool isMicMuted() { return hasMark(kMarkMicMuted); }
  void setMicMuted(bool value) { setMark(kMarkMicMuted, value); }
  bool advancedSettingTipShown() { return hasMark(kMarkAdvancedSettingTipShown); }
  void setAdvancedSettingTipShown(bool value) { setMark(kMarkAdvancedSettingTipShown, value); }
  bool isClipsUnlimitedUser() { return hasUserMark(kUserMarkClipsUnlimitedUser); }
  void setClipsUnlimitedUser(bool value) { setUserMark(kUserMarkClipsUnlimitedUser, value); }

  // Null without a context, so test it before use.
  INBUserProfile* userProfile();
  std::optional<std::string> userName();
  std::optional<std::string> accountID();
  std::optional<std::string> userID();

 private:
  // Handed to both registerSink() and unregisterSink(), so that the two work on the same
  // registration.
  VLPSSharedSinkSlot<VLPSContextSink> sink_;
};
