#pragma once

#include <cstdint>
#include <string>

class IVappConfAPI;

// The in-meeting apps platform's conference side: its answers about
// backgrounds it asked for (0 failed, 1 done, 2 superseded by a newer
// request), and the conference's apps interface (optional; null while
// there is none).
class VLVappConfProtocol {
 public:
  virtual ~VLVappConfProtocol() = default;
  virtual void OnVirtualBackgroundSet(std::uint64_t result, const std::string& eventID) { (void)result, (void)eventID; }
  virtual bool respondsToGetConfVappAPI() const { return false; }
  virtual IVappConfAPI* getConfVappAPI() { return nullptr; }
};
