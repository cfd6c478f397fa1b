#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The main window's coach-mark service, a singleton of the main
// application's router (IVLPTRouterCenter). Coach marks are named by
// identifier; a timer listener is keyed by its target's identity.
class VLCoachMarkProtocol {
 public:
  using TimerCompletion = std::function<void(const std::string& identifier)>;
  virtual ~VLCoachMarkProtocol() = default;
  virtual bool isCoachMarkAvailableWithIdentifier(const std::string& identifier) = 0;
  virtual void markCoachMarkShowingWithIdentifier(const std::string& identifier) = 0;
  virtual void markCoachMarkShownWithIdentifier(const std::string& identifier) = 0;
  // Shown at most count times while the client's version lies between the two.
  virtual void registerCoachMark(const std::string& identifier, std::int32_t priority, const std::string& minVersion,
                                 const std::string& maxVersion, std::int32_t count) = 0;
  virtual void unRegisterCoachMark(const std::string& identifier) = 0;
  virtual void addListenReceiveCoachMarkTimerByTarget(const void* target, TimerCompletion completion) = 0;
  virtual void removeListenByTarget(const void* target) = 0;
};
