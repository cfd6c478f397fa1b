#include "Kestrel/VLPopoverController.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"

namespace {
constexpr const char* kCloseSelector = "closePopover";
}

VLPopoverController::VLPopoverController()
    : window_(std::make_shared<NSPanel>(NSMakeRect(0, 0, 260, 80), NSWindowStyleMaskBorderless)) {}

VLPopoverController::~VLPopoverController() { NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this); }

void VLPopoverController::setContentView(std::shared_ptr<NSView> view) {
  contentView_ = std::move(view);
  window_->setContentView(contentView_);
}

void VLPopoverController::showRelativeToRect(NSRect rect, const std::shared_ptr<NSView>& view, long preferredEdge,
                                             long alignment) {
  VL_CHECK_MAIN_THREAD();
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, kCloseSelector);
  rect_ = rect;
  positioningView_ = view;
  edge_ = preferredEdge;
  alignment_ = alignment;
  visible_ = true;
  ++shows_;
  window_->orderFront();
}

void VLPopoverController::close() {
  VL_CHECK_MAIN_THREAD();
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, kCloseSelector);
  visible_ = false;
  window_->orderOut();
}

void VLPopoverController::schedule2ClosePopover() {
  VL_CHECK_MAIN_THREAD();
  auto& loop = NSRunLoop::mainRunLoop();
  loop.cancelPreviousPerformRequests(this, kCloseSelector);
  loop.performAfterDelay(this, kCloseSelector, kCloseDelay, [weak = weakSelf(this)] {
    if (auto self = weak.lock()) self->close();
  });
}
