#pragma once

#include <cstdint>

class NSWindow;

// Router protocol of the main application's upgrade manager.
class VLUpgradeMgrProtocol {
 public:
  virtual ~VLUpgradeMgrProtocol() = default;
  virtual void eventTrackingFrom(std::int32_t source, bool showing) = 0;
  virtual void showUpgradeWindowIn(NSWindow* window) = 0;
};
