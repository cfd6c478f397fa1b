#pragma once

// The main application's presence manager (through its own router).
class IVLPresenceMgr {
 public:
  virtual ~IVLPresenceMgr() = default;
  virtual bool isSDKScreenLocked() = 0;
  virtual void notifyIMSDKLockScreenState(bool locked) = 0;
};
