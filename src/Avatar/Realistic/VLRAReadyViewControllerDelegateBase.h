#pragma once

#include <memory>

// What the ready step reports to the creation flow, which alone
// decides the next step.
class VLRAReadyViewControllerDelegateBase {
 public:
  virtual ~VLRAReadyViewControllerDelegateBase() = default;
  virtual void readyViewControllerDidSave() = 0;
};
