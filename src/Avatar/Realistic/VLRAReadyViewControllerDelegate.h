#pragma once

// The flow as the ready step's delegate: Apply saves the avatar and closes
// the window. Asked for before it is sent.
class VLRAReadyViewControllerDelegate {
 public:
  virtual ~VLRAReadyViewControllerDelegate() = default;
  virtual bool respondsToReadyViewControllerDidSave() const { return true; }
  virtual void readyViewControllerDidSave() = 0;
};
