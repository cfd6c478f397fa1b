#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "AppKit/NSEvent.h"

class NSAppearance;
class NSWindow;

// The application object: its windows and the appearance it forces.
class NSApplication {
 public:
  static NSApplication& shared();

  // Every live window, in the order they were made.
  std::vector<std::shared_ptr<NSWindow>> windows() const;
  // The window that takes the keyboard (the newest of those made key); nil
  // when none is.
  std::shared_ptr<NSWindow> keyWindow() const;
  // nil follows the system's appearance.
  std::shared_ptr<NSAppearance> appearance() const;
  void setAppearance(std::shared_ptr<NSAppearance> appearance);
  // Whether the screen reader runs (a test or the simulated host says).
  bool isVoiceOverRunning() const { return voiceOver_; }
  void setVoiceOverRunningForTesting(bool on) { voiceOver_ = on; }
  // The system's full keyboard access (Tab reaches every control); off at first.
  bool isFullKeyboardAccessEnabled() const { return fullKeyboardAccess_; }
  void setFullKeyboardAccessEnabledForTesting(bool on) { fullKeyboardAccess_ = on; }

  // Brings the application forward; recorded, as there is no screen.
  void activateIgnoringOtherApps(bool ignoring) {
    std::lock_guard lock(mutex_);
    ++activations_;
    if (ignoring) ++activationsIgnoringOthers_;
  }
  int activationCountForTesting() const {
    std::lock_guard lock(mutex_);
    return activations_;
  }
  int activationsIgnoringOthersForTesting() const {
    std::lock_guard lock(mutex_);
    return activationsIgnoringOthers_;
  }
  void resetActivationsForTesting() {
    std::lock_guard lock(mutex_);
    activations_ = activationsIgnoringOthers_ = 0;
  }

  // Dispatches an event of the window as the run loop would: through the
  // local monitors, then to the window unless one swallowed it.
  void sendEvent(const NSEvent& event, const std::shared_ptr<NSWindow>& window);

  // Window code: windows enter and leave the list themselves.
  void addWindow(NSWindow* window);
  void removeWindow(NSWindow* window);

 private:
  mutable std::mutex mutex_;
  std::vector<NSWindow*> windows_;
  std::shared_ptr<NSAppearance> appearance_;
  bool voiceOver_ = false;
  bool fullKeyboardAccess_ = false;
  int activations_ = 0;
  int activationsIgnoringOthers_ = 0;
};
