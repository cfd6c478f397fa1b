#pragma once

namespace egret_controls {
// The meeting context: present or not, and its answers.
void setConfContextPresent(bool present);
void setWebEnableAutoHideInterfaces(int value);
// checked is the answer; locked, when set, is what the context reports as locked.
void setNotAllowAutoHideInterfaces(int checked, bool reportsLocked, bool locked);
// What the meeting process believes about the main application's login.
void setPTLogin(bool loggedIn);
// The meeting's answer whether it keeps the classic colour theme.
void setSwitchThemeDisabled(int value);
// Registers (or removes) the meeting window's router singleton IVQConfUIMgr.
void setConfUIPresent(bool present);
// Every answer as at start (the router is left as it is).
void reset();
}  // namespace egret_controls
