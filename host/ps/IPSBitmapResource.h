#pragma once

#include <cstdint>

namespace ps {

// An image the module loaded for the service; the service frees it through
// IPSMediaDataUtil::ReleaseImageBitmap.
class IPSBitmapResource {
 public:
  virtual ~IPSBitmapResource() = default;
  virtual void* GetData() = 0;
  virtual std::uint32_t GetImageHeight() = 0;
  virtual std::uint32_t GetImageWidth() = 0;
};

}  // namespace ps
