#pragma once

// The module's C entry table, looked up by name after dlopen, as a host
// finds the module's classes at run time. It holds what a real host calls;
// velt-host's developer hooks are a library of their own
// (tools/velt-host/hooks).
// The table's layout; velt-host and the module are built together and must agree.
inline constexpr int kVeltSettingEntryVersion = 15;

extern "C" {

struct VeltSettingEntryPoints {
  int version;
  void (*initModule)();               // +[VLSettingModule initModule]
  void (*startUp)();                  // -[[VLSettingMgr shared] startUp]
  void (*showWithTabID)(long tabID);  // -[[VLSettingMgr shared] showWithTabID:]
  // -[[VLSettingMgr shared] showWithTabID:deeplinkID:].
  void (*showWithTabIDDeeplink)(long tabID, const char* deeplinkID);
  // -[[VLSettingMgr shared] showSettingWithType:context:]; the context is
  // JSON text (nil, or text that is no JSON object: no context).
  void (*showSettingWithType)(int type, const char* contextJSON);
  void (*close)();  // -[[VLSettingMgr shared] close]
  // The host's calls on the meeting window's theme:
  // +[VLMTTheme lockThemeWithName:] and +[VLMTTheme unlockTheme].
  void (*lockThemeWithName)(unsigned themeName);
  void (*unlockTheme)();
  // -[[VLThemeMgr shared] applyUserAppearance:]: 0 system, 1 light, 2 dark.
  void (*applyUserAppearance)(long appearance);
  // The host's entries of the encryption manager:
  // loadBundleAndInitKBService:initFlag:isLoadForEscrow:, configKBService:initFlag:
  // (answers its result), onVoicemailEncryptionChanged and onEscrowServiceEnabled.
  void (*e2eeStart)(int reason, int flag, int isLoadForEscrow);
  int (*e2eeConfig)(int reason, int flag);
  void (*e2eeVoicemailChanged)();
  void (*e2eeEscrowEnabled)();
  // The host's calls on [VLSettingAudioShareMgr shared]: installAudioDevice
  // (answers its result), isAudioDeviceInstalled, isCoreAudioRunning and
  // isCoreAudioJustKilled (1 for YES).
  long (*installAudioDevice)();
  int (*isAudioDeviceInstalled)();
  int (*isCoreAudioRunning)();
  int (*isCoreAudioJustKilled)();
};

const VeltSettingEntryPoints* VeltSettingGetEntryPoints();
}
