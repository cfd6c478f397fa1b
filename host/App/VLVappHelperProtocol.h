#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Router protocol of the apps platform's helper: 0 is enabled. The
// virtual-background app's id is optional, nil while the platform does not
// know it.
class VLVappHelperProtocol {
 public:
  virtual ~VLVappHelperProtocol() = default;
  virtual std::uint32_t getVappEnableState() { return 0; }
  virtual bool respondsToGetVBAppId() const { return false; }
  virtual std::optional<std::string> getVBAppId() { return std::nullopt; }
};
