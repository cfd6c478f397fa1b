/*
 * Drives one view's camera preview by fetching the service's render for that view and passing the
 * call on. generateRenderIfNeeded has to succeed first: until a render exists, the calls do
 * nothing, except that setAspectMode remembers its mode. Picking a colour also stores it with the
 * virtual backgrounds and broadcasts it to the scene.
 */
#include "SettingsServiceClient/VLPSRender.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSRenderMgr.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"
#include "ps/IPSRenderMgr.h"

namespace {
constexpr std::int32_t kPreviewKind = 14;
constexpr std::int32_t kViewSizeChanged = 6;

// Keeps a component within its 8 bits when packed: an unclamped green of 300 would spill into red.
std::uint32_t channel(std::uint32_t value) { return value > 255 ? 255 : value; }
}  // namespace

VLPSRender::VLPSRender(std::shared_ptr<NSView> view, VLPSScene scene) : VLPSObject(scene), view_(std::move(view)) {}

std::shared_ptr<VLPSRender> VLPSRender::initWithView(std::shared_ptr<NSView> view, VLPSScene scene) {
  if (!view) return nullptr;
  return std::make_shared<VLPSRender>(std::move(view), scene);
}

ps::IPSRender* VLPSRender::ipsRender() const { return renderMgr()->fetchVideoWindowRenderWithView(view_); }

// Repeated calls keep the existing render. The remembered aspect mode is used only when one is
// made.
void VLPSRender::generateRenderIfNeeded() {
  if (!ipsRender()) renderMgr()->generateVideoWindowRenderWithView(view_, expectedAspectMode_);
}

// With a render present the mode goes straight to it and is not remembered, so expectedAspectMode_
// can differ from the mode in use.
void VLPSRender::setAspectMode(std::int32_t mode) {
  if (auto* render = ipsRender())
    render->SetAspectMode(mode);
  else
    expectedAspectMode_ = mode;
}

void VLPSRender::setMirrorStrategy(std::int32_t strategy) {
  if (auto* render = ipsRender()) render->SetMirrorStrategy(strategy);
}

void VLPSRender::startPreviewVideoWithResolutionType(VLPSResolutionType resolution, bool immersive) {
  auto* mgr = appMgr()->ipsRenderMgr();
  auto* render = ipsRender();
  // Both are needed: the manager starts the preview, and the render supplies the ID that says
  // where. StopPreview later uses the same ID.
  if (!mgr || !render) return;
  ps::PSPreviewRequest request;
  request.scene = psScene();
  request.kind = kPreviewKind;
  request.immersive = immersive ? 1 : 0;
  request.frameSize = psFrameSizeFromVLResolution(resolution);
  mgr->StartPreview(render->GetRenderID(), request);
}

void VLPSRender::stopPreviewVideo() {
  auto* mgr = appMgr()->ipsRenderMgr();
  auto* render = ipsRender();
  if (mgr && render) mgr->StopPreview(render->GetRenderID());
}

void VLPSRender::notifyViewSizeChanged() {
  if (auto* render = ipsRender()) render->Notify(kViewSizeChanged, 0, 0);
}

void VLPSRender::enterPickColorMode() {
  if (auto* render = ipsRender()) render->EnterPickColorMode();
}

void VLPSRender::leavePickColorMode() {
  if (auto* render = ipsRender()) render->LeavePickColorMode();
}

bool VLPSRender::isInPickingColorMode() {
  auto* render = ipsRender();
  // Exactly 1 counts as picking; any other answer, or no render, is false.
  return render && render->IsInPickColorMode() == 1;
}

void VLPSRender::updateReplaceVBPickColorByPosition(NSPoint point) {
  auto* render = ipsRender();
  if (!render) return;
  ps::PickColor picked;
  render->GetPickColor(picked, static_cast<float>(point.x), static_cast<float>(point.y));
  // Stored before the broadcast, so a page that reads the pick while handling it finds the new
  // one. The stored pick is unclamped.
  virtualBackgroundMgr()->setPickColor(picked);
  // Packed as red, green, blue from the high byte down: 18, 52 and 300 give 0x1234FF.
  std::uint32_t rgb = channel(picked.color.red) << 16 | channel(picked.color.green) << 8 | channel(picked.color.blue);
  NSColor color = NSColor::withHex(rgb, rgb, 1.0);
  // The lambda holds the colour by reference, so the broadcast has to finish before this returns.
  VLPSPostFiltered<VLPSVirtualBackgroundStatusProtocol>(psScene(),
                                                        [&color](auto& t) { t.psVBGreenScreenColorChanged(color); });
}
