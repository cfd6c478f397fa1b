#pragma once

#include <memory>
#include <string_view>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLClassName.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Starling/VLBaseView.h"

// The editor's live preview: the host renders the avatar into this view.
// A start keeps the renderer it started on until the stop; an apply and a
// category change fetch the renderer afresh, each from the copy's backend.
// Main thread only.
template <class Copy>
class VLHumanAvatarVideoPreviewBase : public VLBaseView {
 public:
  using Self = typename Copy::VideoPreview;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<Self>;
  using Renderer = VLHumanAvatarPreviewRenderer;

  Renderer* renderer() const { return renderer_; }
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }

  void startPreview() {
    VL_CHECK_MAIN_THREAD();
    auto w = window();
    if (!w || !w->isVisible()) return;
    renderer_ = Copy::backend().previewRenderer();
    if (!renderer_) return missing();
    Copy::backend().startAvatarPreview(*renderer_, viewHandle());
  }
  void stopPreview() {
    VL_CHECK_MAIN_THREAD();
    if (!renderer_) return;
    Copy::backend().stopAvatarPreview(*renderer_, viewHandle());
    Copy::backend().releasePreviewView(*renderer_, viewHandle());
    renderer_ = nullptr;
  }
  void applyPreviewWithComponent(velt_data::Custom3DAvatarComponent component) {
    VL_CHECK_MAIN_THREAD();
    auto* renderer = Copy::backend().previewRenderer();
    if (!renderer) return missing();
    Copy::backend().applyAvatarPreview(*renderer, viewHandle(), component);
  }
  void updateHumanAvatarActiveLabel(int category) {
    VL_CHECK_MAIN_THREAD();
    auto* renderer = Copy::backend().previewRenderer();
    if (!renderer) return missing();
    Copy::backend().setAvatarPreviewCategory(*renderer, viewHandle(), category);
  }

 private:
  void* viewHandle() { return static_cast<NSView*>(this); }
  static void missing() { VLSettingLog("[%s] Interface not available", Copy::backend().rendererName()); }

  Renderer* renderer_ = nullptr;
};
