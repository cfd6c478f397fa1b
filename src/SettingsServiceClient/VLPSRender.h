#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSGeometry.h"
#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSResolutionType.h"

class NSView;
namespace ps {
class IPSRender;
}

// The camera preview of one view. The service's render is looked up by the
// view on every call; until it exists an aspect mode is kept for its making.
class VLPSRender : public VLPSObject {
 public:
  VLPSRender(std::shared_ptr<NSView> view, VLPSScene scene);
  // Nil for a nil view.
  static std::shared_ptr<VLPSRender> initWithView(std::shared_ptr<NSView> view, VLPSScene scene);

  void generateRenderIfNeeded();
  ps::IPSRender* ipsRender() const;
  void setAspectMode(std::int32_t mode);
  void setMirrorStrategy(std::int32_t strategy);
  void startPreviewVideoWithResolutionType(VLPSResolutionType resolution, bool immersive);
  void stopPreviewVideo();
  void notifyViewSizeChanged();
  void enterPickColorMode();
  void leavePickColorMode();
  bool isInPickingColorMode();
  // Picks the green-screen colour under the point, stores it with the
  // scene's backgrounds and tells the scene's pages.
  void updateReplaceVBPickColorByPosition(NSPoint point);

  const std::shared_ptr<NSView>& view() const { return view_; }
  void setView(std::shared_ptr<NSView> view) { view_ = std::move(view); }
  std::int32_t expectedAspectMode() const { return expectedAspectMode_; }
  void setExpectedAspectMode(std::int32_t mode) { expectedAspectMode_ = mode; }

 private:
  std::shared_ptr<NSView> view_;
  std::int32_t expectedAspectMode_ = 2;
};
