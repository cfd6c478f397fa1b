#pragma once

#include <memory>

#include "Foundation/NSObject.h"

// Network diagnostics; prepared once at start-up, before any diagnostics window.
class VLNetworkDiagnosticManager : public NSObject {
 public:
  static std::shared_ptr<VLNetworkDiagnosticManager> sharedInstance();
  void setUp();
  bool isSetUp() const { return setUp_; }

 private:
  bool setUp_ = false;
};
