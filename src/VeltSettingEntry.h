#pragma once

// The module's C entry table, looked up by name after dlopen, as a host
// finds the module's classes at run time.
// The table's layout; velt-host and the module are built together and must agree.
inline constexpr int kVeltSettingEntryVersion = 14;

extern "C" {

struct VeltSettingEntryPoints {
  int version;
  void (*initModule)();  // +[VLSettingModule initModule]
  void (*startUp)();     // -[[VLSettingMgr shared] startUp]
  // Developer hook for the simulated host: a JSON description of a part of
  // the module's state ("tabs", "theme", ...). The text lives until the next call.
  const char* (*describe)(const char* what);
  void (*showWithTabID)(long tabID);  // -[[VLSettingMgr shared] showWithTabID:]
  void (*close)();                    // -[[VLSettingMgr shared] close]
  // Version 3. -[[VLSettingMgr shared] showSettingWithType:context:]; the
  // context is JSON text (nil, or text that is no JSON object: no context).
  void (*showSettingWithType)(int type, const char* contextJSON);
  // The user clicks side-bar row `row` (from 0); 0 when the window is not on
  // screen or has no such row.
  int (*clickSideBarRow)(long row);
  // The user presses a key (virtual key code) in the Settings window; 0 when
  // the window is not on screen.
  int (*pressKey)(int keyCode);
  // Version 4. The host's calls on the meeting window's theme:
  // +[VLMTTheme lockThemeWithName:] and +[VLMTTheme unlockTheme].
  void (*lockThemeWithName)(unsigned themeName);
  void (*unlockTheme)();
  // -[[VLThemeMgr shared] applyUserAppearance:]: 0 system, 1 light, 2 dark.
  void (*applyUserAppearance)(long appearance);
  // Version 5. The host's entries of the encryption manager:
  // loadBundleAndInitKBService:initFlag:isLoadForEscrow:, configKBService:initFlag:
  // (answers its result) and onVoicemailEncryptionChanged.
  void (*e2eeStart)(int reason, int flag, int isLoadForEscrow);
  int (*e2eeConfig)(int reason, int flag);
  void (*e2eeVoicemailChanged)();
  // Version 6. What the Audio page asks of the settings service, as a JSON
  // request and answer (VeltSettingServiceHook.h). The text lives until the
  // next call.
  const char* (*settingsService)(const char* requestJSON);
  // Version 7. The escrow service may be used: onEscrowServiceEnabled.
  void (*e2eeEscrowEnabled)();
  // Version 8. -[[VLSettingMgr shared] showWithTabID:deeplinkID:].
  void (*showWithTabIDDeeplink)(long tabID, const char* deeplinkID);
  // Version 9. The encryption outline for the manager's identity, as JSON requests and
  // answers (VeltSettingEncryptOutlineHook.h).
  const char* (*e2eeOutline)(const char* requestJSON);
  // Version 10. The backup-key panel, as JSON requests and answers
  // (VeltSettingEncryptKeyPanelHook.h).
  const char* (*e2eeKeyPanel)(const char* requestJSON);
  // Version 11. The built-in tabs, as JSON requests and answers
  // (VeltSettingTabsHook.h); each tab adds its own operations.
  const char* (*tabsRequest)(const char* requestJSON);
  // Version 12. The effects manager of this process, as JSON requests and
  // answers (VeltSettingEffectsHook.h).
  const char* (*virtualEffects)(const char* requestJSON);
  // Version 13. The language packs' and the Inter font's class methods,
  // the ringtone bundle updater and their state, as JSON requests and
  // answers (VeltSettingComponentHook.h).
  const char* (*components)(const char* requestJSON);
  // Version 14. The host's calls on the virtual audio driver installer, as
  // JSON requests and answers (VeltSettingAudioShareHook.h).
  const char* (*audioShare)(const char* requestJSON);
};

const VeltSettingEntryPoints* VeltSettingGetEntryPoints();
}
