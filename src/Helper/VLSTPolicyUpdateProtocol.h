#pragma once

#include <cstdint>

// Broadcast of a change of one watched policy.
class VLSTPolicyUpdateProtocol {
 public:
  virtual ~VLSTPolicyUpdateProtocol() = default;
  virtual void policyUpdate(std::int32_t policyID) = 0;
};
