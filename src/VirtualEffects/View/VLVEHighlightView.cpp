/*
 * Draws a rounded, tinted box that starts a main run loop timer when it gets a superview and takes
 * itself out when the timer fires.
 */
#include "VirtualEffects/View/VLVEHighlightView.h"

#include "Foundation/NSRunLoop.h"
#include "Starling/VLHexColor.h"

namespace {
constexpr const char* kTimeOver = "timeOver";
}  // namespace

VLVEHighlightView::VLVEHighlightView() {
  setVlBackgroundColor(VLHexColor(0xFFF5C5, 0x78600B));
  layer().cornerRadius = kCornerRadius;
}

VLVEHighlightView::~VLVEHighlightView() { NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, kTimeOver); }

void VLVEHighlightView::viewWillMoveToSuperview(NSView* newSuperview) {
  VLBaseView::viewWillMoveToSuperview(newSuperview);
  auto& loop = NSRunLoop::mainRunLoop();
  // Cancelling first restarts the count: moved to another superview at 3 s, it goes at 8 s, not 5.
  loop.cancelPreviousPerformRequests(this, kTimeOver);
  if (!newSuperview) return;
  auto weak = weakSelf(this);
  loop.performAfterDelay(this, kTimeOver, kShowSeconds, [weak] {
    if (auto self = weak.lock()) self->timeOver();
  });
}
