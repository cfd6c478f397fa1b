#pragma once

// velt-host's developer hooks: what the simulated host asks of the module
// beyond a real host's calls, to print its state and play its user. They
// reach the module through its headers, the router and the kits' test
// controls, as tests do. velt-host loads this library after the module and
// finds the table by name.

extern "C" {

struct VeltHostHooks {
  // A JSON description of a part of the module's state ("tabs", "theme", ...).
  const char* (*describe)(const char* what);
  // The user clicks side-bar row `row` (from 0); 0 when the window is not on
  // screen or has no such row.
  int (*clickSideBarRow)(long row);
  // The user presses a key (virtual key code, modifier flags) in the key
  // window: 1 when it is the Settings window, 2 for another; 0 when no
  // window has the keyboard.
  int (*pressKey)(int keyCode, unsigned long long modifierFlags);
  // The rest are JSON requests and answers; each text lives until the next
  // call of the same hook.
  // What the Audio page asks of the settings service (VeltSettingServiceHook.h).
  const char* (*settingsService)(const char* requestJSON);
  // The encryption outline for the manager's identity (VeltSettingEncryptOutlineHook.h).
  const char* (*e2eeOutline)(const char* requestJSON);
  // The backup-key panel (VeltSettingEncryptKeyPanelHook.h).
  const char* (*e2eeKeyPanel)(const char* requestJSON);
  // The built-in tabs (VeltSettingTabsHook.h); each page's file adds its own operations.
  const char* (*tabsRequest)(const char* requestJSON);
  // The effects manager of this process (VeltSettingEffectsHook.h).
  const char* (*virtualEffects)(const char* requestJSON);
  // The language packs, the Inter font and the ringtone bundle updater (VeltSettingComponentHook.h).
  const char* (*components)(const char* requestJSON);
  // What the audio driver installer reads (VeltSettingAudioShareHook.h).
  const char* (*audioShare)(const char* requestJSON);
};

const VeltHostHooks* VeltHostGetHooks();
}
