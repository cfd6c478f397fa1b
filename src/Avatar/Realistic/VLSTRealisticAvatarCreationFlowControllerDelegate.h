#pragma once

// The realistic-avatar flow's owner in the main process (the avatar creator
// manager); asked before it is told.
class VLSTRealisticAvatarCreationFlowControllerDelegate {
 public:
  virtual ~VLSTRealisticAvatarCreationFlowControllerDelegate() = default;
  // The user left the flow for the cartoon editor.
  virtual bool respondsToCreationFlowControllerDidSelectCartoon() const { return false; }
  virtual void creationFlowControllerDidSelectCartoon() {}
};
