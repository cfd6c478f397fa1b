#include "AppKit/NSTableView.h"

#include <algorithm>

void NSTableColumn::setWidth(double width) {
  width_ = std::max(width, minWidth_);
  if (auto table = tableView()) table->tile();
}

void NSTableView::addTableColumn(std::shared_ptr<NSTableColumn> column) {
  if (!column) return;
  column->setTableView(std::dynamic_pointer_cast<NSTableView>(weak_from_this().lock()));
  columns_.push_back(std::move(column));
  tile();
}

void NSTableView::removeTableColumn(const std::shared_ptr<NSTableColumn>& column) {
  auto it = std::find(columns_.begin(), columns_.end(), column);
  if (it == columns_.end()) return;
  auto index = static_cast<std::size_t>(it - columns_.begin());
  for (auto& row : rows_)
    if (auto cell = row ? row->viewAtColumn(index) : nullptr) cell->removeFromSuperview();
  column->setTableView({});
  columns_.erase(it);
  tile();
}

std::int64_t NSTableView::columnWithIdentifier(const std::string& identifier) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i]->identifier() == identifier) return static_cast<std::int64_t>(i);
  return -1;
}

NSRect NSTableView::rectOfColumn(std::int64_t column) const {
  if (column < 0 || column >= static_cast<std::int64_t>(columns_.size())) return {};
  double x = 0;
  for (std::int64_t i = 0; i < column; ++i) x += columns_[static_cast<std::size_t>(i)]->width() + intercellSpacing_.width;
  return NSMakeRect(x, 0, columns_[static_cast<std::size_t>(column)]->width(), frame().size.height);
}

std::int64_t NSTableView::columnAtPoint(NSPoint point) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    auto rect = rectOfColumn(static_cast<std::int64_t>(i));
    if (point.x >= rect.origin.x && point.x < rect.origin.x + rect.size.width) return static_cast<std::int64_t>(i);
  }
  return -1;
}

NSRect NSTableView::frameOfCellAtColumnRow(std::int64_t column, std::int64_t row) const {
  auto columnRect = rectOfColumn(column);
  auto rowRect = rectOfRow(row);
  return NSMakeRect(columnRect.origin.x, rowRect.origin.y, columnRect.size.width, rowRect.size.height);
}

void NSTableView::tile() {
  double total = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) total += columns_[i]->width() + (i ? intercellSpacing_.width : 0);
  if (columnAutoresizing_ == NSTableViewNoColumnAutoresizing) setFrameSize({total, frame().size.height});
  for (auto& row : rows_) {
    if (!row) continue;
    row->setFrameSize({frame().size.width, row->frame().size.height});
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (auto cell = row->viewAtColumn(i)) {
        auto rect = rectOfColumn(static_cast<std::int64_t>(i));
        cell->setFrame(NSMakeRect(rect.origin.x, 0, rect.size.width, row->frame().size.height));
      }
  }
}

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
  tile();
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
    auto rect = rectOfColumn(static_cast<std::int64_t>(rowView->subviews().size()));
    cell->setFrame(NSMakeRect(rect.origin.x, 0, column->width(), height));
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
