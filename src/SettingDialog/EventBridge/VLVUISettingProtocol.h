#pragma once

#include <cstdint>

// Broadcast to listeners of page appearance and of in-meeting page entry.
class VLVUISettingProtocol {
 public:
  virtual ~VLVUISettingProtocol() = default;
  virtual void ptSettingItemViewWillAppear(std::int32_t DunlinTabType) { (void)DunlinTabType; }
  virtual void ptSettingItemViewWillDisappear(std::int32_t DunlinTabType) { (void)DunlinTabType; }
  virtual void mtSettingPageEnter(std::int32_t meetingType) { (void)meetingType; }
  virtual void mtSettingPageLeave(std::int32_t meetingType) { (void)meetingType; }
};
