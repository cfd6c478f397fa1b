#pragma once

// The avatar manager as the main flow's delegate: told when the user picks
// the cartoon avatar instead.
class VLSTRealisticAvatarCreationFlowControllerDelegate {
 public:
  virtual ~VLSTRealisticAvatarCreationFlowControllerDelegate() = default;
  virtual bool respondsToCreationFlowControllerDidSelectCartoon() const { return false; }
  virtual void creationFlowControllerDidSelectCartoon() {}
};
