/*
 * Passes composing, rendering and publishing calls on to the service's canvas, each doing nothing
 * when the canvas is gone. A root canvas is made from a service canvas, and a null one gives null.
 */
#include "SettingsServiceClient/VLPSRootCanvas.h"

#include "ps/IPSCanvas.h"

std::shared_ptr<VLPSRootCanvas> VLPSRootCanvas::initWithCanvas(ps::IPSCanvas* canvas, VLPSScene scene) {
  if (!canvas) return nullptr;
  // Made only to obtain its handle holder, which the root canvas takes over; the empty weak
  // pointer means no parent.
  auto base = VLPSCanvas::initWithCanvas(canvas, nullptr, scene);
  return std::make_shared<VLPSRootCanvas>(scene, base->handleHolder(), std::weak_ptr<VLPSCanvas>());
}

void VLPSRootCanvas::run() {
  if (auto* canvas = ipsCanvas()) canvas->Run();
}

void VLPSRootCanvas::stop() {
  if (auto* canvas = ipsCanvas()) canvas->Stop();
}

void VLPSRootCanvas::freezeRendering() {
  if (auto* canvas = ipsCanvas()) canvas->FreezeRendering();
}

void VLPSRootCanvas::thawRendering() {
  if (auto* canvas = ipsCanvas()) canvas->ThawRendering();
}

void VLPSRootCanvas::redraw() {
  if (auto* canvas = ipsCanvas()) canvas->Redraw();
}

void VLPSRootCanvas::publish() {
  if (auto* canvas = ipsCanvas()) canvas->Publish();
}

void VLPSRootCanvas::stopPublish() {
  if (auto* canvas = ipsCanvas()) canvas->StopPublish();
}
