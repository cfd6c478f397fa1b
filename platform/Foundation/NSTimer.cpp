/*
 * Fires a block on the main run loop after an interval; a repeating timer posts its next firing
 * once the block has returned.
 */
#include "Foundation/NSTimer.h"

NSTimer::NSTimer(NSTimeInterval interval, bool repeats, Block block)
    : interval_(interval), repeats_(repeats), block_(std::move(block)) {}

std::shared_ptr<NSTimer> NSTimer::scheduledTimerWithTimeInterval(NSTimeInterval interval, bool repeats, Block block) {
  auto timer = std::make_shared<NSTimer>(interval, repeats, std::move(block));
  timer->schedule();
  return timer;
}

void NSTimer::schedule() {
  // The pending task owns the timer, so a caller may drop its pointer.
  auto self = std::static_pointer_cast<NSTimer>(shared_from_this());
  pending_ = NSRunLoop::mainRunLoop().postDelayed(TimeDeltaFromSeconds(interval_), [self] {
    self->pending_ = 0;
    if (!self->valid_) return;
    if (!self->repeats_) self->valid_ = false;
    // A copy, since the block may call invalidate(), which clears block_ while it runs.
    auto block = self->block_;
    block(*self);
    if (self->valid_ && self->repeats_) self->schedule();
  });
}

void NSTimer::invalidate() {
  valid_ = false;
  if (pending_) NSRunLoop::mainRunLoop().cancel(pending_);
  pending_ = 0;
  block_ = nullptr;
}
