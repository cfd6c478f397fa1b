#pragma once

#include <cstdint>

// Router protocol of the apps platform's helper: 0 is enabled.
class VLVappHelperProtocol {
 public:
  virtual ~VLVappHelperProtocol() = default;
  virtual std::uint32_t getVappEnableState() { return 0; }
};
