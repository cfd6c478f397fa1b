#pragma once

// The camera preview's frame changed size; posted on the main queue.
class VLPSRenderStatusProtocol {
 public:
  virtual ~VLPSRenderStatusProtocol() = default;
  virtual void psRenderFrameSizeChanged() {}
};
