/*
 * Wraps a service canvas by its handle instead of keeping a pointer. Operations call ipsCanvas
 * first to find the live object, and when there is none they do nothing or return a default.
 * Sub-canvases find theirs through the parent, and root canvases through the canvas manager.
 * Pictures added with addPic are fitted to the frame last given to setFrame, so a frame must be
 * set before them.
 */
#include "SettingsServiceClient/VLPSCanvas.h"

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSCanvasMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "ps/IPSCanvas.h"

namespace {
constexpr std::int32_t kDefaultAspectMode = 2;
constexpr std::int32_t kPictureFormat = 26;
constexpr std::int32_t kFilterPictureFormat = 42;
constexpr std::int32_t kSharePictureFormat = 10;
constexpr std::uint8_t kOpaque = 255;
}  // namespace

// hasParent_ records whether there was a parent at construction, so a sub-canvas whose parent has
// died is not mistaken for a root. It is computed from parent_, which must therefore be declared
// before it in the class.
VLPSCanvas::VLPSCanvas(VLPSScene scene, std::shared_ptr<VLPSHandleHolder> handleHolder,
                       std::weak_ptr<VLPSCanvas> parent)
    : VLPSObject(scene),
      handleHolder_(std::move(handleHolder)),
      parent_(std::move(parent)),
      hasParent_(!parent_.expired()) {}

std::shared_ptr<VLPSCanvas> VLPSCanvas::initWithCanvas(ps::IPSCanvas* canvas, const std::shared_ptr<VLPSCanvas>& parent,
                                                       VLPSScene scene) {
  if (!canvas) return nullptr;
  canvas->SetAspectMode(kDefaultAspectMode);
  auto holder = std::make_shared<VLPSHandleHolder>();
  holder->setHandle(canvas->GetHandle());
  return std::make_shared<VLPSCanvas>(scene, std::move(holder), parent);
}

// Works up the chain: a canvas two levels down asks its parent, which asks the root, which asks
// the manager. The parent is held weakly, so once it is gone the sub-canvas finds nothing and its
// operations have no effect. Callers should not store the returned pointer but ask again.
ps::IPSCanvas* VLPSCanvas::ipsCanvas() const {
  if (!handleHolder_) return nullptr;
  if (hasParent_) {
    auto parent = parent_.lock();
    return parent ? parent->fetchSubCanvasWithHandle(handleHolder_->handle()) : nullptr;
  }
  return canvasMgr()->fetchRootCanvasWithHandler(handleHolder_->handle());
}

ps::IPSCanvas* VLPSCanvas::fetchSubCanvasWithHandle(void* handle) const {
  auto* canvas = ipsCanvas();
  return canvas ? canvas->GetSubCanvas(handle) : nullptr;
}

// Needs this object to be owned by a shared pointer, since shared_from_this supplies the parent.
// The frame was already given to the service at creation; setFrame also stores it in frame_, which
// addBitmapPic needs.
std::shared_ptr<VLPSCanvas> VLPSCanvas::wrapSubCanvas(ps::IPSCanvas* canvas, NSRect frame) {
  auto sub = initWithCanvas(canvas, std::static_pointer_cast<VLPSCanvas>(shared_from_this()), scene());
  if (!sub) return nullptr;
  sub->setFrame(frame);
  if (auto* created = sub->ipsCanvas()) created->SetBackgroundTransparent(true);
  return sub;
}

std::shared_ptr<VLPSCanvas> VLPSCanvas::generateVideoSubCanvasWithFrame(NSRect frame) {
  auto* canvas = ipsCanvas();
  return canvas ? wrapSubCanvas(canvas->CreateVideoSubCanvas(PSRectFromNSRect(frame)), frame) : nullptr;
}

std::shared_ptr<VLPSCanvas> VLPSCanvas::generateShareSubCanvasWithFrame(NSRect frame) {
  auto* canvas = ipsCanvas();
  return canvas ? wrapSubCanvas(canvas->CreateShareSubCanvas(PSRectFromNSRect(frame)), frame) : nullptr;
}

void VLPSCanvas::setFrame(NSRect frame) {
  auto* canvas = ipsCanvas();
  if (!canvas) {
    // With the stored frame emptied, addBitmapPic refuses pictures until a later setFrame
    // succeeds.
    frame_ = NSRect{};
    return;
  }
  canvas->SetFrame(PSRectFromNSRect(frame));
  frame_ = frame;
}

void VLPSCanvas::addPic(const std::shared_ptr<NSImage>& image, std::int32_t position) {
  if (image) addBitmapPic(vlBitmapImageRep(*image), position);
}

void VLPSCanvas::addBitmapPic(const std::shared_ptr<NSBitmapImageRep>& bitmap, std::int32_t position) {
  auto* canvas = ipsCanvas();
  if (!bitmap || !canvas) return;
  double iw = bitmap->size().width, ih = bitmap->size().height;
  double fw = frame_.size.width, fh = frame_.size.height;
  // Rules out division by zero in the ratios below and in fw / r.
  if (iw <= 0 || ih <= 0 || fw <= 0 || fh <= 0) return;
  // Scales the picture to cover the whole frame and lets the longer side overhang equally at both
  // ends, as negative margins. A 200 by 100 picture in a 100 by 100 frame has r 2 and s 1, so
  // horizontal is (100 - 200) / 2 = -50 and vertical 0. A 100 by 100 picture in a 200 by 100 frame
  // gives vertical -50 instead.
  double r = iw / ih, s = fw / fh;
  double horizontal = r > s ? (fw - r * fh) / 2 : 0;
  double vertical = r > s ? 0 : (fh - fw / r) / 2;
  // The cast cuts toward zero, so a margin of -12.5 becomes -12.
  auto h = static_cast<std::int32_t>(horizontal), v = static_cast<std::int32_t>(vertical);
  ps::PSCanvasPicture picture{bitmap.get(), position == kFilter ? kFilterPictureFormat : kPictureFormat, h, v, h, v,
                              kOpaque};
  // Records the service's answer, so a refused picture counts as not added.
  setIsPicAdded(canvas->AddPicture(position, 0, picture) == 1, position);
}

void VLPSCanvas::removePicInPostion(std::int32_t position) {
  if (!isPicAddedInPostion(position)) return;
  if (auto* canvas = ipsCanvas()) canvas->RemovePicture(position, 0);
}

// Uses zero margins and always the kTop position, so unlike addPic it does not depend on the
// stored frame.
void VLPSCanvas::addSharePic(const std::shared_ptr<NSImage>& image) {
  auto* canvas = ipsCanvas();
  if (!image || !canvas) return;
  auto bitmap = vlBitmapImageRep(*image);
  ps::PSCanvasPicture picture{bitmap.get(), kSharePictureFormat, 0, 0, 0, 0, kOpaque};
  setIsPicAdded(canvas->AddPicture(kTop, 0, picture) == 1, kTop);
}

void VLPSCanvas::bringToTop() {
  if (auto* canvas = ipsCanvas()) canvas->BringToTop();
}

void VLPSCanvas::bringToBottom() {
  if (auto* canvas = ipsCanvas()) canvas->BringToBottom();
}

void VLPSCanvas::bringToUpper() {
  if (auto* canvas = ipsCanvas()) canvas->BringToUpper(1);
}

void VLPSCanvas::bringToLower() {
  if (auto* canvas = ipsCanvas()) canvas->BringToLower(1);
}

void VLPSCanvas::setBackgroundColor(const std::optional<VLPSRGBAColor>& color) {
  // No color means leave the current background as it is, not clear it.
  if (!color) return;
  if (auto* canvas = ipsCanvas()) canvas->SetBackgroundColor(PSColorFromNSColor(*color));
}

std::optional<VLPSRGBAColor> VLPSCanvas::backgroundColor() const {
  auto* canvas = ipsCanvas();
  if (!canvas) return std::nullopt;
  return NSColorFromPSColor(canvas->GetBackgroundColor());
}

void VLPSCanvas::setBackgroundTransparent(bool transparent) {
  if (auto* canvas = ipsCanvas()) canvas->SetBackgroundTransparent(transparent);
}

bool VLPSCanvas::backgroundTransparent() const {
  auto* canvas = ipsCanvas();
  return canvas && canvas->IsBackgroundTransparent() == 1;
}

void VLPSCanvas::setAspectMode(std::int32_t mode) {
  if (auto* canvas = ipsCanvas()) canvas->SetAspectMode(mode);
}

// Without a live canvas this reports the same mode that initWithCanvas sets on a new one.
std::int32_t VLPSCanvas::aspectMode() const {
  auto* canvas = ipsCanvas();
  return canvas ? canvas->GetAspectMode() : kDefaultAspectMode;
}

// Uses find, so asking about a position that was never filled gives false and adds no entry to the
// map.
bool VLPSCanvas::isPicAddedInPostion(std::int32_t position) const {
  auto it = picAddedValues_.find(position);
  return it != picAddedValues_.end() && it->second;
}
