#pragma once

#include <memory>
#include <optional>

#include "Foundation/NSObject.h"

// Network diagnostics; prepared once at start-up, before any diagnostics window.
class VLNetworkDiagnosticManager : public NSObject {
 public:
  static std::shared_ptr<VLNetworkDiagnosticManager> sharedInstance();
  void setUp();
  bool isSetUp() const { return setUp_; }
  // Whether the diagnostics component is installed, as first asked.
  bool installed();

 private:
  bool setUp_ = false;
  std::optional<bool> installed_;
};
