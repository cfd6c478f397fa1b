#pragma once

#include <cstdint>
#include <string>

// The in-meeting apps platform's answers about backgrounds it asked for:
// 0 failed, 1 done, 2 superseded by a newer request.
class VLVappConfProtocol {
 public:
  virtual ~VLVappConfProtocol() = default;
  virtual void OnVirtualBackgroundSet(std::uint64_t result, const std::string& eventID) { (void)result, (void)eventID; }
};
