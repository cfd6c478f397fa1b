/*
 * Creates root canvases, on which sub-canvases are built, and finds them by handle.
 */
#pragma once

#include "ps/IPSCanvas.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSCanvasMgr {
 public:
  virtual ~IPSCanvasMgr() = default;
  virtual IPSCanvas* CreateRootCanvas(const PSRect& frame) = 0;
  virtual IPSCanvas* GetRootCanvas(void* handle) = 0;
};

}  // namespace ps
