#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

namespace ps {

// A canvas of the service that composes pictures and sub-canvases. Owned by
// the service; found again by its opaque handle.
class IPSCanvas {
 public:
  virtual ~IPSCanvas() = default;
  virtual void* GetHandle() = 0;
  virtual IPSCanvas* GetSubCanvas(void* handle) = 0;
  virtual IPSCanvas* CreateVideoSubCanvas(const PSRect& frame) = 0;
  virtual IPSCanvas* CreateShareSubCanvas(const PSRect& frame) = 0;
  virtual void SetFrame(const PSRect& frame) = 0;
  // 1 when the picture was added.
  virtual int AddPicture(std::int32_t position, std::int32_t option, const PSCanvasPicture& picture) = 0;
  virtual void RemovePicture(std::int32_t position, std::int32_t option) = 0;
  virtual void BringToTop() = 0;
  virtual void BringToBottom() = 0;
  virtual void BringToUpper(std::int32_t steps) = 0;
  virtual void BringToLower(std::int32_t steps) = 0;
  virtual void SetBackgroundColor(NVQ_MC_DATA_BLOCK_COLOR color) = 0;
  virtual NVQ_MC_DATA_BLOCK_COLOR GetBackgroundColor() = 0;
  virtual void SetBackgroundTransparent(bool transparent) = 0;
  virtual int IsBackgroundTransparent() = 0;
  virtual void SetAspectMode(std::int32_t mode) = 0;
  virtual std::int32_t GetAspectMode() = 0;
  // Root canvases only.
  virtual void Run() = 0;
  virtual void Stop() = 0;
  virtual void FreezeRendering() = 0;
  virtual void ThawRendering() = 0;
  virtual void Redraw() = 0;
  virtual void Publish() = 0;
  virtual void StopPublish() = 0;
};

}  // namespace ps
