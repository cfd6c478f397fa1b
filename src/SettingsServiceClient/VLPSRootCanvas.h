#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSCanvas.h"

// A canvas without a parent, which also composes, renders and publishes.
class VLPSRootCanvas : public VLPSCanvas {
 public:
  using VLPSCanvas::VLPSCanvas;
  static std::shared_ptr<VLPSRootCanvas> initWithCanvas(ps::IPSCanvas* canvas, VLPSScene scene);
  void run();
  void stop();
  void freezeRendering();
  void thawRendering();
  void redraw();
  void publish();
  void stopPublish();
};
