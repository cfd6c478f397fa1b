#pragma once

#include <memory>
#include <string_view>

#include "AppKit/NSWindow.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Starling/VLBaseView.h"

// The editor's live preview: the host renders the avatar into this view.
// A start keeps the renderer it started on until the stop; an apply and a
// category change fetch the renderer afresh. Traits names the renderer and
// its five calls. Main thread only.
template <class Traits>
class VLHumanAvatarVideoPreviewBase : public VLBaseView {
 public:
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = Traits::kPreviewClassName;
  using Renderer = typename Traits::PreviewRenderer;

  Renderer* renderer() const { return renderer_; }
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }

  void startPreview() {
    VL_CHECK_MAIN_THREAD();
    auto w = window();
    if (!w || !w->isVisible()) return;
    renderer_ = Traits::previewRenderer();
    if (!renderer_) return missing();
    Traits::startAvatarPreview(*renderer_, viewHandle());
  }
  void stopPreview() {
    VL_CHECK_MAIN_THREAD();
    if (!renderer_) return;
    Traits::stopAvatarPreview(*renderer_, viewHandle());
    Traits::releasePreviewView(*renderer_, viewHandle());
    renderer_ = nullptr;
  }
  void applyPreviewWithComponent(velt_data::Custom3DAvatarComponent component) {
    VL_CHECK_MAIN_THREAD();
    auto* renderer = Traits::previewRenderer();
    if (!renderer) return missing();
    Traits::applyAvatarPreview(*renderer, viewHandle(), component);
  }
  void updateHumanAvatarActiveLabel(int category) {
    VL_CHECK_MAIN_THREAD();
    auto* renderer = Traits::previewRenderer();
    if (!renderer) return missing();
    Traits::setAvatarPreviewCategory(*renderer, viewHandle(), category);
  }

 private:
  void* viewHandle() { return static_cast<NSView*>(this); }
  static void missing() { VLSettingLog("[%s] Interface not available", Traits::kPreviewRendererName); }

  Renderer* renderer_ = nullptr;
};
