#pragma once

// Router protocol of the main application's assistant onboarding.
class VLPTAIKProtocol {
 public:
  virtual ~VLPTAIKProtocol() = default;
  virtual void manageAIKOnboarding() {}
};
