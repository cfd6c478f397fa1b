#pragma once

// The running meeting's context, as a meeting process sees it.
class IVQConfContext {
 public:
  virtual ~IVQConfContext() = default;
  virtual int IsWebEnableAutoHideInterfaces() = 0;
  // 1 when checked; sets *locked when the option is locked (locked may be null).
  virtual int IsCheckedNotAllowAutoHideInterfaces(bool* locked) = 0;
  // Non-zero when the meeting keeps the classic colour theme.
  virtual int IsSwitchThemeDisabled() = 0;
};
