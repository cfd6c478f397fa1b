#pragma once

// Router event protocol the settings post to the host: the smart-recognition
// coach mark's timer fired, or its setting changed.
class VLPTSmartRecognitionProtocol {
 public:
  virtual ~VLPTSmartRecognitionProtocol() = default;
  virtual void smartRecognitionCoachMarkTimer() {}
};
