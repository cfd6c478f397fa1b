#pragma once

// The avatar manager as the meeting flow's delegate: told when the user
// picks the cartoon avatar instead.
class VLRACreationFlowControllerDelegate {
 public:
  virtual ~VLRACreationFlowControllerDelegate() = default;
  virtual bool respondsToCreationFlowControllerDidSelectCartoon() const { return false; }
  virtual void creationFlowControllerDidSelectCartoon() {}
};
