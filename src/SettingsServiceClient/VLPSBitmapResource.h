#pragma once

#include <memory>
#include <string>

#include "ps/IPSBitmapResource.h"

class NSImage;

// An image file loaded for the service. Holds no bitmap when the path is
// empty or the file is not an image: data null, size 0.
class VLPSBitmapResource : public ps::IPSBitmapResource {
 public:
  VLPSBitmapResource(const std::string& path, bool lossless);
  ~VLPSBitmapResource() override;

  void* GetData() override;
  std::uint32_t GetImageHeight() override;
  std::uint32_t GetImageWidth() override;

 private:
  std::shared_ptr<NSImage> bitmap_;
};
