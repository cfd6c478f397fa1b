#pragma once

#include <memory>
#include <string>

#include "ps/IPSBitmapResource.h"

class NSBitmapImageRep;

// An image file loaded as a bitmap for the service. Holds no bitmap when the
// path is empty or the file is not an image: data null, size 0.
class VLPSBitmapResource : public ps::IPSBitmapResource {
 public:
  VLPSBitmapResource(const std::string& path, bool lossless);
  ~VLPSBitmapResource() override;

  // The bitmap representation object itself.
  void* GetData() override;
  std::uint32_t GetImageHeight() override;
  std::uint32_t GetImageWidth() override;

 private:
  std::shared_ptr<NSBitmapImageRep> bitmap_;
};
