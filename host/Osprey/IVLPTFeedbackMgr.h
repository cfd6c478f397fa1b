#pragma once

class NSObject;

// The main router's feedback window.
class IVLPTFeedbackMgr {
 public:
  virtual ~IVLPTFeedbackMgr() = default;
  virtual void showWindow(const NSObject* sender) = 0;
};
