#pragma once

namespace vui {

// Told by a state it observes that the state's value changed; the flag is the
// writer's update flag.
class IStateObserver {
 public:
  virtual ~IStateObserver() = default;
  virtual void Update(bool updateFlag) = 0;
};

}  // namespace vui
