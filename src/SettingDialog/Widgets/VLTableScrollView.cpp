/*
 * Reports a height that stops growing at maxLines_ rows and passes wheel events on to the next
 * responder at either end.
 */
#include "SettingDialog/Widgets/VLTableScrollView.h"

VLTableScrollView::VLTableScrollView(NSRect frame) : VLTrackingScrollView(frame) {}

NSSize VLTableScrollView::intrinsicContentSize() const {
  if (!tableView_) return {};
  NSSize fitting = tableView_->fittingSize();
  const auto rows = tableView_->numberOfRows();
  if (rows <= static_cast<std::int64_t>(maxLines_)) return fitting;
  // With 7 lines and 10 rows the height ends at the bottom of row index 6.
  return {fitting.width, tableView_->rectOfRow(static_cast<std::int64_t>(maxLines_) - 1).maxY()};
}

void VLTableScrollView::scrollWheel(const NSEvent& event) {
  NSRect visible = documentVisibleRect();
  auto document = documentView();
  NSRect documentFrame = document ? document->frame() : NSRect{};
  const double delta = event.scrollingDeltaY;
  const bool atTop = visible.minY() <= 0;
  const bool atBottom = visible.maxY() >= documentFrame.maxY();
  // A table that fits is at both ends at once, so it passes on both directions.
  if ((atTop && delta > 0) || (atBottom && delta < 0)) {
    if (auto next = nextResponder()) next->scrollWheel(event);
    return;
  }
  VLTrackingScrollView::scrollWheel(event);
}
