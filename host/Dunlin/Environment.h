#pragma once

namespace vui {

// The declarative engine's global environment.
class Environment {
 public:
  virtual ~Environment() = default;
  // Scrolls the named scroll view of the shown panel to its top.
  virtual void ScrollToTop(const char* viewName) = 0;
};

// None until the engine is loaded.
extern Environment* gEnvironment;

}  // namespace vui
