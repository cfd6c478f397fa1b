#pragma once

#include <memory>

class PVLToastCoordinator;

// The main window as the main router hands it out.
class VQMainWindowProtocol {
 public:
  virtual ~VQMainWindowProtocol() = default;
  virtual std::shared_ptr<PVLToastCoordinator> toastCoordinator() = 0;
};
