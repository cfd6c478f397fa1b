#pragma once

namespace vui {

// An effect the engine applies to a view once it has scrolled to it.
using ViewEffect = void (*)(const char* viewId);
// Flashes the view's background.
void highlightBackground(const char* viewId);

// The declarative engine's global environment.
class Environment {
 public:
  virtual ~Environment() = default;
  // Scrolls the named scroll view of the shown panel to its top.
  virtual void ScrollToTop(const char* viewName) = 0;
  // Moves keyboard focus to the view with the id.
  virtual void FocusToView(const char* viewId) = 0;
  // Scrolls the named scroll view until the view with the id shows, then
  // applies the effect to it (none: no effect).
  virtual void ScrollToView(const char* scrollViewName, const char* viewId, ViewEffect effect) = 0;
};

// None until the engine is loaded.
extern Environment* gEnvironment;

}  // namespace vui
