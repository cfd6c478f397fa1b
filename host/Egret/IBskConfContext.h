#pragma once

#include <cstdint>

// The running meeting's context, as a meeting process sees it.
class IBskConfContext {
 public:
  virtual ~IBskConfContext() = default;
  virtual int IsWebEnableAutoHideInterfaces() = 0;
  // 1 when checked; sets *locked when the option is locked (locked may be null).
  virtual int IsCheckedNotAllowAutoHideInterfaces(bool* locked) = 0;
  // Non-zero when the meeting keeps the classic colour theme.
  virtual int IsSwitchThemeDisabled() = 0;
  // First-time-use flags, one bit each: 1 while every bit of the mask is set.
  virtual int IsFirstTimeFlagSet(std::uint64_t mask) = 0;
  virtual void ClearFirstTimeFlag(std::uint64_t mask) = 0;
  virtual void SetFirstTimeFlag(std::uint64_t mask, bool value) = 0;
  // Non-zero: smart recognition is offered; the user accepted its pop-up.
  virtual int IsShowSmartRecognitionForVoice() = 0;
  virtual int IsUserAcceptedSmartRecognitionVoicePopup() = 0;
  // 0 while personalised voice isolation is allowed.
  virtual int IsPersonalizedAudioIsolationDisabled() = 0;

  // Effects policy, on when non-zero. The instance context of a session
  // answers the background switch, lock, pose correction and photorealistic
  // avatars; the meeting's context the rest.
  virtual int IsVideoVirtualBkgndEnabled() = 0;
  virtual int IsVideoVirtualBkgndLocked() = 0;
  virtual int IsVideoVirtualBkgndForced() = 0;
  virtual int IsDynamicVideoVirtualBkgndEnabled() = 0;
  virtual int IsGenerativeAIVBEnabled() = 0;
  // The user may delete own backgrounds; the Add tile is enabled, and shown.
  virtual int IsVirtualBkgndDeletable() = 0;
  virtual int IsAddVirtualBkgndEnabled() = 0;
  virtual int IsAddVirtualBkgndVisible() = 0;
  virtual int Is3DAvatarEnabled() = 0;
  virtual int IsAnimal3DAvatarEnabled() = 0;
  virtual int IsCustom3DAvatarEnabled() = 0;
  virtual int IsFaceMakeupEnabled() = 0;
  virtual int IsFaceMakeupLocked() = 0;
  virtual int IsStudioEffectsEnabled() = 0;
  virtual int IsPhotoGenerationAvatarEnabled() = 0;
  virtual int IsPoseCorrectionEnabled() = 0;
  // Non-zero for a government account.
  virtual int IsGovUser() = 0;
  virtual int IsPhotorealisticAvatarEnabled() = 0;
};
