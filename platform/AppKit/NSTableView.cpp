/*
 * Lays out a table's columns and rows and makes row views only as they are needed. reloadData()
 * rebuilds the row tops from the delegate's heights, sizes the table and makes the visible rows;
 * later scrolls and resizes come back through makeRowsInRect(). rows_ holds a slot for each row
 * and madeRows_ the indices of the filled ones, so the two must change together. Calls to the
 * delegate can reload the table midway, so indices and references taken before such a call may no
 * longer hold.
 */
#include "AppKit/NSTableView.h"

#include <algorithm>

#include "AppKit/NSClipView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"

namespace {
// A row's height when no delegate says.
constexpr double kDefaultRowHeight = 24;
}  // namespace

// A column in no table just stores the width; one in a table lays it out at once, even when the
// width is unchanged.
void NSTableColumn::setWidth(double width) {
  width_ = std::max(width, minWidth_);
  if (auto table = tableView()) table->tile();
}

void NSTableView::addTableColumn(std::shared_ptr<NSTableColumn> column) {
  if (!column) return;
  // The lock gives null unless a shared_ptr owns the table, and the column then has no table to
  // tell of new widths.
  column->setTableView(std::dynamic_pointer_cast<NSTableView>(weak_from_this().lock()));
  columns_.push_back(std::move(column));
  tile();
}

void NSTableView::removeTableColumn(const std::shared_ptr<NSTableColumn>& column) {
  auto it = std::find(columns_.begin(), columns_.end(), column);
  if (it == columns_.end()) return;
  auto index = static_cast<std::size_t>(it - columns_.begin());
  // Cells are found by position, so the column's cell must leave each made row as the column
  // leaves columns_. With column 1 of three removed, cell 2 becomes cell 1, just as its column
  // does.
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

// With widths 100 and 50 and a spacing of 3, column 1 starts at x 103 and is 50 wide. An index out
// of range gives an empty rectangle.
NSRect NSTableView::rectOfColumn(std::int64_t column) const {
  if (column < 0 || column >= static_cast<std::int64_t>(columns_.size())) return {};
  double x = 0;
  for (std::int64_t i = 0; i < column; ++i)
    x += columns_[static_cast<std::size_t>(i)]->width() + intercellSpacing_.width;
  return NSMakeRect(x, 0, columns_[static_cast<std::size_t>(column)]->width(), frame().size.height);
}

// Only x counts. The spacing between columns belongs to neither, so with a first width of 100 and
// a spacing of 3, x 101 gives -1.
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
  fitFrame();
  layOutMadeRows();
}

void NSTableView::fitFrame() {
  double total = 0;
  // Spacing goes between columns only: widths 100 and 50 with a spacing of 3 total 153.
  for (std::size_t i = 0; i < columns_.size(); ++i) total += columns_[i]->width() + (i ? intercellSpacing_.width : 0);
  NSSize size = frame().size;
  if (columnAutoresizing_ == NSTableViewNoColumnAutoresizing) size.width = total;
  // A clip's document fills the clip and is as tall as its rows.
  if (auto clip = std::dynamic_pointer_cast<NSClipView>(superview())) {
    if (columnAutoresizing_ != NSTableViewNoColumnAutoresizing) size.width = clip->bounds().size.width;
    size.height = std::max(rowsHeight(), clip->bounds().size.height);
  }
  if (size != frame().size) setFrameSize(size);
}

void NSTableView::layOutMadeRows() {
  const std::vector<std::int64_t> made(madeRows_.begin(), madeRows_.end());  // a frame set may reach the table
  for (auto r : made) {
    // Checked again for each index, since a reload set off by an earlier frame change may have
    // shortened rows_ or emptied the slot.
    auto row = static_cast<std::size_t>(r) < rows_.size() ? rows_[static_cast<std::size_t>(r)] : nullptr;
    if (!row) continue;
    row->setFrameSize({frame().size.width, row->frame().size.height});
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (auto cell = row->viewAtColumn(i)) {
        auto rect = rectOfColumn(static_cast<std::int64_t>(i));
        // Cells sit in their row's coordinates, so y is 0 rather than the row's top.
        cell->setFrame(NSMakeRect(rect.origin.x, 0, rect.size.width, row->frame().size.height));
      }
  }
}

// Pools the old views, asks for the count and heights, then makes what shows. The old rows are
// cleared before the delegate is asked, so during the height calls numberOfRows() is 0.
void NSTableView::reloadData() {
  // Only the last load's views wait for reuse, so the pool stays bounded: its
  // cells, and its row views emptied of them, by identifier.
  reusable_.clear();
  for (auto& row : rows_) {
    if (!row) continue;
    // A copy, because removing a cell changes the row's own list of subviews.
    auto cells = row->subviews();
    for (auto& cell : cells) {
      cell->removeFromSuperview();
      if (!cell->identifier().empty()) reusable_.emplace(cell->identifier(), cell);
    }
    row->removeFromSuperview();
    if (!row->identifier().empty()) reusable_.emplace(row->identifier(), row);
  }
  rows_.clear();
  madeRows_.clear();
  rowTops_.clear();
  auto source = dataSource();
  auto d = delegate();
  std::int64_t count = source ? source->numberOfRowsInTableView(*this) : 0;
  // Every height is asked, to know the table's; views only for what shows.
  rowTops_.reserve(static_cast<std::size_t>(count) + 1);
  double y = 0;
  // One entry more than there are rows: heights 24 and 30 give 0, 24, 54, so row r always ends at
  // entry r + 1. An empty table has just the 0.
  rowTops_.push_back(y);
  for (std::int64_t r = 0; r < count; ++r) {
    y += d ? d->tableViewHeightOfRow(*this, r) : kDefaultRowHeight;
    rowTops_.push_back(y);
  }
  rows_.resize(static_cast<std::size_t>(count));
  // The selection is kept by index, not by content, and is dropped without telling the delegate
  // when its row is gone.
  if (selectedRow_ >= count) selectedRow_ = -1;
  // The table takes its new size first, because visibleRect() decides which rows are made.
  tile();
  makeRowsInRect(visibleRect());
}

void NSTableView::prepareContentInRect(NSRect rect) {
  NSView::prepareContentInRect(rect);
  // The clip may have changed size: fill it again, then make what shows. The
  // made rows are laid out again only for a new width, so a scroll costs
  // what comes into view, not every row made before.
  const double width = frame().size.width;
  fitFrame();
  if (frame().size.width != width) layOutMadeRows();
  makeRowsInRect(visibleRect());
}

void NSTableView::resizeSubviewsWithOldSize(NSSize oldSize) {
  NSView::resizeSubviewsWithOldSize(oldSize);
  makeRowsInRect(visibleRect());
}

// Needs at least one row; callers check. With tops 0, 24, 54, y 30 gives row 1 and y 24 also row
// 1, as a top belongs to the row it starts. The end entry is left out of the search, and values
// beyond the rows clamp to the first or last.
std::int64_t NSTableView::rowAtY(double y) const {
  // rowTops_ is sorted: the last top at or above y.
  auto it = std::upper_bound(rowTops_.begin(), rowTops_.end() - 1, y);
  auto row = static_cast<std::int64_t>(it - rowTops_.begin()) - 1;
  return std::clamp<std::int64_t>(row, 0, numberOfRows() - 1);
}

void NSTableView::makeRowsInRect(NSRect rect) {
  // Rows span the table's width, so only the vertical band counts.
  if (numberOfRows() == 0 || rect.size.height <= 0) return;
  if (rect.maxY() <= 0 || rect.minY() >= rowsHeight()) return;
  const auto first = rowAtY(rect.minY());
  for (auto r = first; r < numberOfRows() && rowTops_[static_cast<std::size_t>(r)] < rect.maxY(); ++r) {
    // A row of no height meets no band.
    if (rowTops_[static_cast<std::size_t>(r) + 1] <= rect.minY()) continue;
    if (!rows_[static_cast<std::size_t>(r)]) rows_[static_cast<std::size_t>(r)] = makeRowView(r);
  }
  dropRowsOutOfSight(-1);
}

// Does nothing up to the limit; past it, every row out of sight goes, not just the surplus, so the
// next scrolls have room before another sweep.
void NSTableView::dropRowsOutOfSight(std::int64_t keep) {
  if (static_cast<std::int64_t>(madeRows_.size()) <= kMaxKeptRowViews) return;
  // The row view holding the first responder, which must stay in the window.
  const NSView* focused = nullptr;
  if (auto win = window())
    for (auto v = std::dynamic_pointer_cast<NSView>(win->firstResponder()); v; v = v->superview())
      if (v->superview().get() == this) {
        focused = v.get();
        break;
      }
  const NSRect shown = visibleRect();
  std::vector<std::shared_ptr<NSTableRowView>> gone;
  for (auto it = madeRows_.begin(); it != madeRows_.end();) {
    const auto r = static_cast<std::size_t>(*it);
    if (r >= rows_.size() || !rows_[r]) {  // a reload while the row was made
      it = madeRows_.erase(it);
      continue;
    }
    auto& row = rows_[r];
    // Strict comparisons: a row that only touches the edge of the visible part is out of sight.
    bool stays = *it == keep || row.get() == focused || (rowTops_[r] < shown.maxY() && rowTops_[r + 1] > shown.minY());
    if (stays) {
      ++it;
      continue;
    }
    // Moving the pointer out leaves the slot null, which marks the row as not made.
    gone.push_back(std::move(row));
    it = madeRows_.erase(it);
  }
  // Views leave the tree only after the loop, so nothing their removal sets off can disturb the
  // walk over madeRows_.
  for (const auto& row : gone) row->removeFromSuperview();
}

// Records the row in madeRows_ but leaves filling its slot in rows_ to the caller.
std::shared_ptr<NSTableRowView> NSTableView::makeRowView(std::int64_t r) {
  auto d = delegate();
  const auto band = rectOfRow(r);
  auto rowView = d ? d->tableViewRowViewForRow(*this, r) : nullptr;
  if (!rowView) rowView = std::make_shared<NSTableRowView>();
  rowView->setFrame(NSMakeRect(0, band.origin.y, frame().size.width, band.size.height));
  for (auto& column : columns_) {
    auto cell = d ? d->tableViewViewForTableColumn(*this, column.get(), r) : nullptr;
    // A plain view stands in for a missing cell, keeping subview positions equal to column
    // indices.
    if (!cell) cell = std::make_shared<NSView>();
    // The number of cells added so far is the column's index, so a delegate's row view must arrive
    // without subviews. That is why reloadData() empties row views before pooling them.
    auto rect = rectOfColumn(static_cast<std::int64_t>(rowView->subviews().size()));
    cell->setFrame(NSMakeRect(rect.origin.x, 0, column->width(), band.size.height));
    rowView->addSubview(cell);
  }
  // Comes after the cells are added, since setSelected() passes the background style on to the
  // cells present.
  rowView->setSelected(r == selectedRow_);
  addSubview(rowView);
  madeRows_.insert(r);
  return rowView;
}

std::shared_ptr<NSView> NSTableView::viewAtColumnRow(std::size_t column, std::int64_t row, bool makeIfNecessary) {
  auto rowView = rowViewAtRow(row, makeIfNecessary);
  return rowView ? rowView->viewAtColumn(column) : nullptr;
}

void NSTableView::sizeToFit() {
  ++sizeToFitCount_;
  setFrameSize(fittingSize());
}

// The delegate may refuse a row, and is asked even about the row already selected, but not about
// clearing the selection. Only made rows are restyled here; others get their state in
// makeRowView(). The new index is stored before the delegate hears of the change, so it reads the
// current selection.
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

std::shared_ptr<NSTableRowView> NSTableView::rowViewAtRow(std::int64_t row, bool makeIfNecessary) {
  if (row < 0 || row >= numberOfRows()) return nullptr;
  auto& slot = rows_[static_cast<std::size_t>(row)];
  if (slot || !makeIfNecessary) return slot;
  auto made = makeRowView(row);
  if (row >= numberOfRows()) return made;  // the delegate reloaded the table while the row was made
  // Indexed afresh, because a reload inside makeRowView() may have left slot dangling.
  rows_[static_cast<std::size_t>(row)] = made;
  // The row is named as the one to keep, as it may be out of sight and would otherwise be dropped
  // at once.
  dropRowsOutOfSight(row);
  return made;
}

std::shared_ptr<NSView> NSTableView::viewAtColumnRow(std::size_t column, std::int64_t row) const {
  auto rowView = rowViewAtRow(row, false);
  return rowView ? rowView->viewAtColumn(column) : nullptr;
}

std::int64_t NSTableView::rowAtPoint(NSPoint point) const {
  // Heights beyond the rows are turned away first, because rowAtY() would clamp them to a real
  // row.
  if (numberOfRows() == 0 || point.y < 0 || point.y >= rowsHeight()) return -1;
  const auto row = rowAtY(point.y);
  return rectOfRow(row).contains(point) ? row : -1;
}

std::int64_t NSTableView::rowForView(const NSView* view) const {
  if (!view) return -1;
  // The row view is the ancestor whose superview is the table.
  const NSView* rowView = view;
  while (rowView && rowView->superview().get() != this) rowView = rowView->superview().get();
  if (!rowView) return -1;
  for (std::size_t r = 0; r < rows_.size(); ++r)
    if (rows_[r].get() == rowView) return static_cast<std::int64_t>(r);
  return -1;
}

NSRect NSTableView::rectOfRow(std::int64_t row) const {
  // Past either end, rows of the default height continue the table.
  const auto count = numberOfRows();
  if (row < 0) return NSMakeRect(0, 0, frame().size.width, kDefaultRowHeight);
  // With two rows ending at 54, row 3 is placed at 54 + 1 * 24 = 78.
  if (row >= count)
    return NSMakeRect(0, rowsHeight() + static_cast<double>(row - count) * kDefaultRowHeight, frame().size.width,
                      kDefaultRowHeight);
  const auto top = rowTops_[static_cast<std::size_t>(row)];
  return NSMakeRect(0, top, frame().size.width, rowTops_[static_cast<std::size_t>(row) + 1] - top);
}

void NSTableView::scrollRowToVisible(std::int64_t row) {
  // Recorded even when the row is out of range or there is no scroll view.
  lastScrolledRow_ = row;
  if (row < 0 || row >= numberOfRows()) return;
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  auto scroll = clip ? std::dynamic_pointer_cast<NSScrollView>(clip->superview()) : nullptr;
  if (!scroll) return;
  const auto band = rectOfRow(row);
  const auto shown = clip->bounds();
  NSPoint to = shown.origin;
  if (band.minY() < shown.minY())
    to.y = band.minY();
  else if (band.maxY() > shown.maxY())
    to.y = std::min(band.minY(), band.maxY() - shown.size.height);  // a row taller than the clip shows its top
  else
    return;
  scroll->scrollClipViewToPoint(clip, to);
}

void NSTableView::keyDown(const NSEvent& event) {
  // The table's own handling: up and down move the selection.
  if (event.keyCode == 125 && selectedRow_ + 1 < numberOfRows()) return selectRowIndexes(selectedRow_ + 1, false);
  if (event.keyCode == 126 && selectedRow_ > 0) return selectRowIndexes(selectedRow_ - 1, false);
  NSView::keyDown(event);
}

std::int64_t NSTableView::madeRowCountForTesting() const { return static_cast<std::int64_t>(madeRows_.size()); }

void NSTableView::discardRowViewForTesting(std::int64_t row) {
  if (row < 0 || row >= numberOfRows()) return;
  auto& slot = rows_[static_cast<std::size_t>(row)];
  if (!slot) return;
  slot->removeFromSuperview();
  slot = nullptr;
  madeRows_.erase(row);
}

std::shared_ptr<NSView> NSTableView::makeViewWithIdentifier(const std::string& identifier, const void* owner) {
  (void)owner;
  // Several views may share an identifier; one of them is taken out of the pool. Null tells the
  // caller to build a new view.
  auto it = reusable_.find(identifier);
  if (it == reusable_.end()) return nullptr;
  auto view = it->second;
  reusable_.erase(it);
  view->removeFromSuperview();
  return view;
}
