#pragma once

// Router singleton: the main application's user-interface helper.
class IVLPTUIHelper {
 public:
  virtual ~IVLPTUIHelper() = default;
  virtual bool isInMeeting() = 0;
  virtual void restartTheApplication() {}
};
