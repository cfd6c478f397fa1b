#pragma once

// The realistic-avatar flow's owner in a meeting process (the avatar creator
// manager); asked before it is told.
class VLRACreationFlowControllerDelegate {
 public:
  virtual ~VLRACreationFlowControllerDelegate() = default;
  // The user left the flow for the cartoon editor.
  virtual bool respondsToCreationFlowControllerDidSelectCartoon() const { return false; }
  virtual void creationFlowControllerDidSelectCartoon() {}
};
