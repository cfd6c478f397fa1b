#pragma once

#include <string>

// What the host asks about the smart-recognition coach mark (the My Account
// tab answers). Every method is optional.
class IVLSmartRecognitionMgr {
 public:
  virtual ~IVLSmartRecognitionMgr() = default;
  virtual bool isCoachMarkAvailable() { return false; }
  virtual void markCoachMarkShowing() {}
  virtual void markCoachMarkShown() {}
  virtual void registerCoachMark() {}
  virtual void unregisterCoachMark() {}
  virtual std::string coachMarkTip() { return {}; }
};
