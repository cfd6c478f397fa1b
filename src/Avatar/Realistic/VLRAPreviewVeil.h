#pragma once

#include <memory>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSView.h"
#include "AppKit/NSVisualEffectView.h"
#include "Starling/VLConstraintMaker.h"

// The veil: a dark blurred backdrop drawn within the window.
inline std::shared_ptr<NSVisualEffectView> VLRAMakePreviewVeil() {
  auto veil = std::make_shared<NSVisualEffectView>();
  veil->setMaterial(NSVisualEffectMaterialHUDWindow);
  veil->setBlendingMode(NSVisualEffectBlendingModeWithinWindow);
  veil->setState(NSVisualEffectStateActive);
  veil->setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  return veil;
}

// Its spinner, hidden when stopped, kept centred by its margins.
inline std::shared_ptr<NSProgressIndicator> VLRAMakeVeilSpinner() {
  auto spinner = std::make_shared<NSProgressIndicator>();
  spinner->setStyle(NSProgressIndicatorStyle::Spinning);
  spinner->setControlSize(NSControlSizeRegular);
  spinner->setIndeterminate(true);
  spinner->setDisplayedWhenStopped(false);
  spinner->setAutoresizingMask(NSViewMinXMargin | NSViewMaxXMargin | NSViewMinYMargin | NSViewMaxYMargin);
  spinner->sizeToFit();
  return spinner;
}

// The dark veil with its spinner that covers a step's preview while its
// picture is not ready. It is added afresh after every hide, with fresh
// constraints: inside the preview when the preview is the parent, else in
// the parent just above it.
inline void VLRAShowPreviewVeil(const std::shared_ptr<NSView>& parent, const std::shared_ptr<NSView>& preview,
                                const std::shared_ptr<NSView>& veil,
                                const std::shared_ptr<NSProgressIndicator>& spinner) {
  if (!veil->superview()) {
    if (parent == preview)
      parent->addSubview(veil);
    else
      parent->addSubview(veil, NSView::NSWindowAbove, preview);
    vl_makeConstraints(veil, [&](VLConstraintMaker& make) {
      make.left().equalTo(preview);
      make.right().equalTo(preview);
      make.top().equalTo(preview);
      make.bottom().equalTo(preview);
    });
  }
  if (!spinner->superview()) {
    veil->addSubview(spinner);
    vl_makeConstraints(spinner, [&](VLConstraintMaker& make) {
      make.centerX().equalTo(veil);
      make.centerY().equalTo(veil);
    });
  }
  spinner->startAnimation();
}

inline void VLRAHidePreviewVeil(const std::shared_ptr<NSView>& veil,
                                const std::shared_ptr<NSProgressIndicator>& spinner) {
  spinner->stopAnimation();
  spinner->removeFromSuperview();
  veil->removeFromSuperview();
}
