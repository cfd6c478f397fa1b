#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "AppKit/NSGeometry.h"
#include "SettingsServiceClient/VLPSHandleHolder.h"
#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSRGBAColor.h"

class NSBitmapImageRep;
class NSImage;
namespace ps {
class IPSCanvas;
}

// One canvas of the service. It never owns the service's canvas and finds
// it again by handle on every call (through its parent, or the canvas
// manager for a root), so one the service dropped is simply not found and
// every call answers its default.
class VLPSCanvas : public VLPSObject {
 public:
  enum Position : std::int32_t { kBackground = 0, kFilter = 1, kTop = 2 };

  VLPSCanvas(VLPSScene scene, std::shared_ptr<VLPSHandleHolder> handleHolder, std::weak_ptr<VLPSCanvas> parent);
  // Nil for a null canvas.
  static std::shared_ptr<VLPSCanvas> initWithCanvas(ps::IPSCanvas* canvas, const std::shared_ptr<VLPSCanvas>& parent,
                                                    VLPSScene scene);

  ps::IPSCanvas* ipsCanvas() const;
  ps::IPSCanvas* fetchSubCanvasWithHandle(void* handle) const;
  std::shared_ptr<VLPSCanvas> generateVideoSubCanvasWithFrame(NSRect frame);
  std::shared_ptr<VLPSCanvas> generateShareSubCanvasWithFrame(NSRect frame);
  void setFrame(NSRect frame);
  NSRect frame() const { return frame_; }

  void addPic(const std::shared_ptr<NSImage>& image, std::int32_t position);
  // Fills the frame with the picture's aspect kept, centred and overflowing.
  void addBitmapPic(const std::shared_ptr<NSBitmapImageRep>& bitmap, std::int32_t position);
  // Asks the service only after an add that succeeded; the flag stays as it was.
  void removePicInPostion(std::int32_t position);
  void addBackgroundPic(const std::shared_ptr<NSImage>& image) { addPic(image, kBackground); }
  void addFilterPic(const std::shared_ptr<NSImage>& image) { addPic(image, kFilter); }
  void addTopPic(const std::shared_ptr<NSImage>& image) { addPic(image, kTop); }
  void addFilterBitmapPic(const std::shared_ptr<NSBitmapImageRep>& bitmap) { addBitmapPic(bitmap, kFilter); }
  void addTopBitmapPic(const std::shared_ptr<NSBitmapImageRep>& bitmap) { addBitmapPic(bitmap, kTop); }
  void removeBackgroundPic() { removePicInPostion(kBackground); }
  void removeFilterPic() { removePicInPostion(kFilter); }
  void removeTopPic() { removePicInPostion(kTop); }
  void removeSharePic() { removePicInPostion(kTop); }
  void addSharePic(const std::shared_ptr<NSImage>& image);

  void bringToTop();
  void bringToBottom();
  void bringToUpper();
  void bringToLower();
  void setBackgroundColor(const std::optional<VLPSRGBAColor>& color);
  std::optional<VLPSRGBAColor> backgroundColor() const;
  void setBackgroundTransparent(bool transparent);
  bool backgroundTransparent() const;
  void setAspectMode(std::int32_t mode);
  std::int32_t aspectMode() const;

  void setIsPicAdded(bool added, std::int32_t position) { picAddedValues_[position] = added; }
  bool isPicAddedInPostion(std::int32_t position) const;
  const std::shared_ptr<VLPSHandleHolder>& handleHolder() const { return handleHolder_; }
  std::shared_ptr<VLPSCanvas> parentCanvas() const { return parent_.lock(); }

 private:
  std::shared_ptr<VLPSCanvas> wrapSubCanvas(ps::IPSCanvas* canvas, NSRect frame);

  std::shared_ptr<VLPSHandleHolder> handleHolder_;
  std::weak_ptr<VLPSCanvas> parent_;
  bool hasParent_;
  std::map<std::int32_t, bool> picAddedValues_;
  NSRect frame_;
};
