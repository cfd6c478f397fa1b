#pragma once

#include <memory>

#include "Foundation/NSObject.h"

// Relays speaker, microphone and camera status; started once at start-up.
class VLDeviceStatusHelper : public NSObject {
 public:
  static std::shared_ptr<VLDeviceStatusHelper> shared();
  void startup();
  bool isStarted() const { return started_; }

 private:
  bool started_ = false;
};
