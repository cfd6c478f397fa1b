#include "AppKit/NSTableView.h"

void NSTableView::reloadData() {
  // Only the last load's views wait for reuse, so the pool stays bounded: its
  // cells, and its row views emptied of them, by identifier.
  reusable_.clear();
  for (auto& row : rows_) {
    if (!row) continue;
    auto cells = row->subviews();
    for (auto& cell : cells) {
      cell->removeFromSuperview();
      if (!cell->identifier().empty()) reusable_.emplace(cell->identifier(), cell);
    }
    row->removeFromSuperview();
    if (!row->identifier().empty()) reusable_.emplace(row->identifier(), row);
  }
  rows_.clear();
  auto source = dataSource();
  auto d = delegate();
  std::int64_t count = source ? source->numberOfRowsInTableView(*this) : 0;
  double y = 0;
  for (std::int64_t r = 0; r < count; ++r) {
    auto rowView = makeRowView(r, y);
    rows_.push_back(rowView);
    y += rowView->frame().size.height;
  }
  if (selectedRow_ >= count) selectedRow_ = -1;
}

std::shared_ptr<NSTableRowView> NSTableView::makeRowView(std::int64_t r, double y) {
  auto d = delegate();
  double height = d ? d->tableViewHeightOfRow(*this, r) : 24;
  auto rowView = d ? d->tableViewRowViewForRow(*this, r) : nullptr;
  if (!rowView) rowView = std::make_shared<NSTableRowView>();
  rowView->setFrame(NSMakeRect(0, y, frame().size.width, height));
  for (auto& column : columns_) {
    auto cell = d ? d->tableViewViewForTableColumn(*this, column.get(), r) : nullptr;
    if (!cell) cell = std::make_shared<NSView>();
    cell->setFrame(NSMakeRect(0, 0, column->width(), height));
    rowView->addSubview(cell);
  }
  rowView->setSelected(r == selectedRow_);
  addSubview(rowView);
  return rowView;
}

std::shared_ptr<NSView> NSTableView::viewAtColumnRow(std::size_t column, std::int64_t row, bool makeIfNecessary) {
  if (row < 0 || row >= numberOfRows()) return nullptr;
  auto& slot = rows_[static_cast<std::size_t>(row)];
  if (!slot && makeIfNecessary) slot = makeRowView(row, rectOfRow(row).origin.y);
  return slot ? slot->viewAtColumn(column) : nullptr;
}

void NSTableView::sizeToFit() {
  ++sizeToFitCount_;
  setFrameSize(fittingSize());
}

void NSTableView::selectRowIndexes(std::int64_t row, bool) {
  if (row >= numberOfRows()) return;
  if (row < 0 && !allowsEmptySelection_) return;
  if (row >= 0)
    if (auto d = delegate(); d && !d->tableViewShouldSelectRow(*this, row)) return;
  if (row == selectedRow_) return;
  if (auto old = rowViewAtRow(selectedRow_, false)) old->setSelected(false);
  selectedRow_ = row < 0 ? -1 : row;
  if (auto now = rowViewAtRow(selectedRow_, false)) now->setSelected(true);
  if (auto d = delegate()) d->tableViewSelectionDidChange({"NSTableViewSelectionDidChangeNotification", this, {}});
}

std::shared_ptr<NSTableRowView> NSTableView::rowViewAtRow(std::int64_t row, bool) const {
  if (row < 0 || row >= numberOfRows()) return nullptr;
  return rows_[static_cast<std::size_t>(row)];
}

std::shared_ptr<NSView> NSTableView::viewAtColumnRow(std::size_t column, std::int64_t row) const {
  auto rowView = rowViewAtRow(row, false);
  return rowView ? rowView->viewAtColumn(column) : nullptr;
}

std::int64_t NSTableView::rowAtPoint(NSPoint point) const {
  for (std::int64_t r = 0; r < numberOfRows(); ++r)
    if (rectOfRow(r).contains(point)) return r;
  return -1;
}

std::int64_t NSTableView::rowForView(const NSView* view) const {
  if (!view) return -1;
  for (std::int64_t r = 0; r < numberOfRows(); ++r)
    if (rows_[static_cast<std::size_t>(r)] && view->isDescendantOf(rows_[static_cast<std::size_t>(r)].get())) return r;
  return -1;
}

NSRect NSTableView::rectOfRow(std::int64_t row) const {
  double y = 0;
  for (std::int64_t r = 0; r < row; ++r) {
    auto rowView = rowViewAtRow(r, false);
    y += rowView ? rowView->frame().size.height : 24;
  }
  auto rowView = rowViewAtRow(row, false);
  return NSMakeRect(0, y, frame().size.width, rowView ? rowView->frame().size.height : 24);
}

void NSTableView::keyDown(const NSEvent& event) {
  // The table's own handling: up and down move the selection.
  if (event.keyCode == 125 && selectedRow_ + 1 < numberOfRows()) return selectRowIndexes(selectedRow_ + 1, false);
  if (event.keyCode == 126 && selectedRow_ > 0) return selectRowIndexes(selectedRow_ - 1, false);
  NSView::keyDown(event);
}

void NSTableView::discardRowViewForTesting(std::int64_t row) {
  if (row < 0 || row >= numberOfRows()) return;
  auto& slot = rows_[static_cast<std::size_t>(row)];
  if (slot) slot->removeFromSuperview();
  slot = nullptr;
}

std::shared_ptr<NSView> NSTableView::makeViewWithIdentifier(const std::string& identifier, const void* owner) {
  (void)owner;
  auto it = reusable_.find(identifier);
  if (it == reusable_.end()) return nullptr;
  auto view = it->second;
  reusable_.erase(it);
  view->removeFromSuperview();
  return view;
}
