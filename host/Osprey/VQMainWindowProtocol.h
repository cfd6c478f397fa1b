#pragma once

#include <memory>

class NSObject;
class NSWindow;
class PVLToastCoordinator;

// The main window as the main router hands it out.
class VQMainWindowProtocol {
 public:
  virtual ~VQMainWindowProtocol() = default;
  virtual std::shared_ptr<PVLToastCoordinator> toastCoordinator() = 0;
  virtual std::shared_ptr<NSWindow> window() { return nullptr; }
  // Switches the main window between its full and compact forms.
  virtual void toggleCompress(const NSObject* sender) { (void)sender; }
};
