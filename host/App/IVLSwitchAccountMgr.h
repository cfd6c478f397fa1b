#pragma once

// Router singleton of the host's account switcher.
class IVLSwitchAccountMgr {
 public:
  virtual ~IVLSwitchAccountMgr() = default;
  // YES hides switching account and signing out wherever they are offered.
  virtual bool shouldHideSwitchAccountAndSignOut() = 0;
};
