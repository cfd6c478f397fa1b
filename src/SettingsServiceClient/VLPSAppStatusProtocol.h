#pragma once

#include <cstdint>

// The main application's requests and the service's life, posted to every target.
class VLPSAppStatusProtocol {
 public:
  virtual ~VLPSAppStatusProtocol() = default;
  // 1 asks the client to become active; other values name the action it is for.
  virtual void psOnPTRequestActiveApp(std::uint32_t actionType) = 0;
  virtual void psRequestToTermWithReason(std::int32_t reason) = 0;
  virtual void psAllSceneConfigReady() = 0;
  virtual void psOnUserLoginChanged() = 0;
  virtual void psOnIPCDisconnected() = 0;
};
