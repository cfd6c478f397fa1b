#pragma once

#include <cstdint>

#include "ps/IPSVideoSource.h"
#include "ps/PSTypes.h"

namespace ps {

// The service's camera preview in one view.
class IPSRender {
 public:
  virtual ~IPSRender() = default;
  virtual std::int32_t GetRenderID() = 0;
  virtual void SetAspectMode(std::int32_t mode) = 0;
  virtual void SetMirrorStrategy(std::int32_t strategy) = 0;
  // 6: the view has a new size.
  virtual void Notify(std::int32_t notification, std::int32_t first, std::int32_t second) = 0;
  virtual void EnterPickColorMode() = 0;
  virtual void LeavePickColorMode() = 0;
  virtual int IsInPickColorMode() = 0;
  // Fills the colour under the point of the view (top-left origin); a
  // render showing nothing leaves it as it was.
  virtual void GetPickColor(PickColor& color, float x, float y) = 0;
  // What feeds the render; null while nothing does.
  virtual IPSVideoSource* GetVideoSource() = 0;
  // The view the render was made for, and 1 while its video source runs.
  virtual void* GetView() = 0;
  virtual int IsVideoSourceActive() = 0;
  // A picture of what the render shows, a CGImageRef the caller releases; 1 when taken.
  virtual int Snapshot(void** picture) = 0;
};

}  // namespace ps
