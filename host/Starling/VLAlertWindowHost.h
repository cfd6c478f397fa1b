#pragma once

#include <memory>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

class VLBaseViewController;

// The kit's window attachment, shared by its plain windows and panels. A
// window can present one alert window over itself, whose hostWindow then
// leads back to it, and show one view in its alert-view slot, inside a slot
// window of its own.
class VLAlertWindowHost {
 public:
  virtual ~VLAlertWindowHost() = default;

  std::shared_ptr<NSWindow> hostWindow() const { return hostWindow_.lock(); }
  const std::shared_ptr<NSWindow>& alertWindow() const { return alertWindow_; }
  // Presents the window over this one (nil detaches the current one, which
  // is hidden and loses its hostWindow).
  void setAlertWindow(std::shared_ptr<NSWindow> window);
  // Told when the host this window is attached to drops it (detached or
  // replaced by another).
  virtual void didRemoveFromHostWindow() {}
  const std::shared_ptr<NSView>& alertView() const { return alertView_; }
  // Shows the view in the slot; the previous view leaves the slot window.
  // Nil empties the slot.
  void setAlertView(std::shared_ptr<NSView> view);
  // Shows the controller's view in the alert-view slot and holds the
  // controller while its view is there; nil empties the slot.
  const std::shared_ptr<VLBaseViewController>& alertViewController() const { return alertViewController_; }
  void setAlertViewController(std::shared_ptr<VLBaseViewController> controller);
  // The window the slot's view is in, nil while the slot is empty.
  const std::shared_ptr<NSWindow>& alertViewWindow() const { return alertViewWindow_; }

 protected:
  // The window this host is.
  virtual std::shared_ptr<NSWindow> attachmentWindow() = 0;

 private:
  void placeAlertView(std::shared_ptr<NSView> view);
  static void setHost(const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSWindow>& host);

  std::weak_ptr<NSWindow> hostWindow_;
  std::shared_ptr<NSWindow> alertWindow_;
  std::shared_ptr<NSView> alertView_;
  std::shared_ptr<VLBaseViewController> alertViewController_;
  std::shared_ptr<NSWindow> alertViewWindow_;
};
