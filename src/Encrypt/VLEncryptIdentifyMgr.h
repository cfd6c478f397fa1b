#pragma once

#include <memory>

#include "Foundation/NSObject.h"

// The end-to-end-encryption manager, a process singleton that lives until
// log-out releases it; the next use makes a fresh one.
class VLEncryptIdentifyMgr : public NSObject {
 public:
  static std::shared_ptr<VLEncryptIdentifyMgr> sharedInstance();
  static void releaseInstance();
};
