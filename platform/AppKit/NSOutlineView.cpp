#include "AppKit/NSOutlineView.h"

#include <algorithm>
#include <utility>

#include "AppKit/NSButton.h"
#include "AppKit/NSClipView.h"

void NSOutlineView::reloadData() {
  reloadAll_ = true;
  roots_.clear();
  children_.clear();
  auto source = dataSource_.lock();
  if (source) {
    long n = source->numberOfChildrenOfItem(*this, nullptr);
    for (long i = 0; i < n; ++i)
      if (auto item = source->child(*this, i, nullptr)) roots_.push_back(item);
  }
  // Expansion is kept for items still there.
  std::set<const NSObject*> kept;
  for (auto& r : roots_)
    if (expanded_.count(r.get())) kept.insert(r.get());
  expanded_ = kept;
  rebuildRows();
}

void NSOutlineView::expandItem(const std::shared_ptr<NSObject>& item, bool animated) {
  if (!item) return;
  if (animated) ++animated_;
  bool changed = expanded_.insert(item.get()).second;
  rebuildRows();
  if (changed) noteExpansion(item, true);
}

void NSOutlineView::collapseItem(const std::shared_ptr<NSObject>& item, bool animated) {
  if (!item) return;
  if (animated) ++animated_;
  bool changed = expanded_.erase(item.get()) > 0;
  rebuildRows();
  if (changed) noteExpansion(item, false);
}

void NSOutlineView::noteExpansion(const std::shared_ptr<NSObject>& item, bool expanded) {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  NSNotification note{expanded ? NSOutlineViewItemDidExpandNotification : NSOutlineViewItemDidCollapseNotification,
                      this,
                      nullptr,
                      {{"NSObject", item}}};
  // While the delegate hears of the change, rows are not laid out again:
  // it sees only the cells that exist.
  notifyingExpansion_ = true;
  if (expanded)
    delegate->outlineViewItemDidExpand(note);
  else
    delegate->outlineViewItemDidCollapse(note);
  notifyingExpansion_ = false;
}

bool NSOutlineView::isItemExpanded(const std::shared_ptr<NSObject>& item) const {
  return item && expanded_.count(item.get());
}

bool NSOutlineView::isExpandable(const std::shared_ptr<NSObject>& item) const {
  auto source = dataSource_.lock();
  return item && source && source->isItemExpandable(const_cast<NSOutlineView&>(*this), item);
}

void NSOutlineView::rebuildRows() {
  auto source = dataSource_.lock();
  std::shared_ptr<NSObject> selected = itemAtRow(selectedRow_);
  rows_.clear();
  for (auto& r : roots_) {
    rows_.push_back(r);
    if (!source || !expanded_.count(r.get()) || !source->isItemExpandable(*this, r)) continue;
    // An item's children are asked for once after a reload, when it first
    // opens; closing and opening it again shows them as they were.
    auto [it, first] = children_.try_emplace(r.get());
    if (first) {
      long n = source->numberOfChildrenOfItem(*this, r);
      for (long i = 0; i < n; ++i)
        if (auto child = source->child(*this, i, r)) it->second.push_back(child);
    }
    rows_.insert(rows_.end(), it->second.begin(), it->second.end());
  }
  selectedRow_ = selected ? rowForItem(selected) : -1;
  cellsDirty_ = true;
}

void NSOutlineView::layoutCellsIfNeeded() const {
  if (!cellsDirty_) return;
  cellsDirty_ = false;
  const_cast<NSOutlineView*>(this)->rebuildCells();
}

void NSOutlineView::rebuildCells() {
  // After an expand or collapse, rows whose item stays and still shows keep
  // their cell and row view; a reload hands every one back for reuse by
  // identifier, as the delegate asks for them again.
  struct Kept {
    std::shared_ptr<NSView> cell;
    std::shared_ptr<NSTableRowView> rowView;
  };
  std::map<const NSObject*, Kept> kept;
  for (std::size_t i = 0; i < cellItems_.size(); ++i) {
    auto cell = i < cells_.size() ? cells_[i] : nullptr;
    auto rowView = i < rowViews_.size() ? rowViews_[i] : nullptr;
    if (!cell && !rowView) continue;
    if (reloadAll_) {
      if (cell) reusable_.emplace(cell->identifier(), cell);
      if (rowView) reusable_.emplace(rowView->identifier(), rowView);
    } else {
      kept.emplace(cellItems_[i], Kept{cell, rowView});
    }
  }
  reloadAll_ = false;
  auto shownBefore = std::move(rowViews_);
  auto delegate = delegate_.lock();
  // Every row's height is asked, as the outline's size follows them; views
  // are made only for the rows that show.
  rowTops_.assign(rows_.size() + 1, 0);
  double y = 0;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    rowTops_[row] = y;
    if (delegate) y += delegate->heightOfRowByItem(*this, rows_[row]);
  }
  rowTops_.back() = y;
  // A clip view's document is as tall as its rows, and fills the clip.
  if (auto clip = std::dynamic_pointer_cast<NSClipView>(superview())) {
    const double height = std::max(y, clip->bounds().size.height);
    if (frame().size.height != height) {
      tiling_ = true;
      setFrameSize({frame().size.width, height});
      tiling_ = false;
    }
  }
  // The rows sit in one document view the size of the outline; it stays,
  // so rows that come back sit where they were.
  const NSRect documentFrame{{0, 0}, frame().size};
  if (!document_) {
    document_ = std::make_shared<NSView>(documentFrame);
    addSubview(document_);
  } else if (document_->frame() != documentFrame) {
    document_->setFrame(documentFrame);
  }
  cells_.assign(rows_.size(), nullptr);
  rowViews_.assign(rows_.size(), nullptr);
  cellItems_.resize(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) cellItems_[row] = rows_[row].get();
  shownRows_ = delegate ? rowsIn(visibleRect()) : std::pair<std::size_t, std::size_t>{0, 0};
  for (std::size_t row = shownRows_.first; row < shownRows_.second; ++row) {
    if (auto it = kept.find(rows_[row].get()); it != kept.end()) {
      makeRow(row, it->second.cell, it->second.rowView, false);
      kept.erase(it);
    } else {
      makeRow(row, nullptr, nullptr, false);
    }
  }
  // The views of rows that no longer show wait for the next rows to come.
  for (auto& [item, k] : kept) {
    if (k.cell) reusable_.emplace(k.cell->identifier(), k.cell);
    if (k.rowView) reusable_.emplace(k.rowView->identifier(), k.rowView);
  }
  // Rows not shown again leave the document.
  for (auto& rowView : shownBefore)
    if (rowView && std::find(rowViews_.begin(), rowViews_.end(), rowView) == rowViews_.end())
      rowView->removeFromSuperview();
  arrangeDocument();
}

void NSOutlineView::arrangeDocument() {
  // The document holds the made rows in row order; rearranged only when that changed.
  std::vector<std::shared_ptr<NSView>> shown;
  for (auto& rowView : rowViews_)
    if (rowView) shown.push_back(rowView);
  if (document_->subviews() != shown)
    for (auto& rowView : shown) document_->addSubview(rowView);
}

void NSOutlineView::showRows(std::pair<std::size_t, std::size_t> shown) {
  // A scroll: the heights stand. Rows that leave give their views to the
  // rows that come, which are made; rows that stay are left as they are.
  for (std::size_t row = 0; row < rowViews_.size(); ++row) {
    if ((row >= shown.first && row < shown.second) || (!cells_[row] && !rowViews_[row])) continue;
    auto cell = std::exchange(cells_[row], nullptr);
    auto rowView = std::exchange(rowViews_[row], nullptr);
    if (cell) reusable_.emplace(cell->identifier(), cell);
    if (rowView) {
      rowView->removeFromSuperview();
      reusable_.emplace(rowView->identifier(), rowView);
    }
  }
  for (std::size_t row = shown.first; row < shown.second; ++row)
    if (!rowViews_[row]) makeRow(row, nullptr, nullptr, true);
  shownRows_ = shown;
  arrangeDocument();
}

void NSOutlineView::makeRow(std::size_t row, std::shared_ptr<NSView> cell, std::shared_ptr<NSTableRowView> rowView,
                            bool asked) {
  auto delegate = delegate_.lock();
  if (!delegate || row >= rows_.size() || row + 1 >= rowTops_.size()) return;
  auto source = dataSource_.lock();
  const auto& item = rows_[row];
  const std::string column = columns_.empty() ? std::string() : columns_[0];
  if (!cell && !rowView) {
    rowView = std::dynamic_pointer_cast<NSTableRowView>(delegate->rowViewForItem(*this, item));
    cell = delegate->viewForTableColumn(*this, column, item);
  }
  if (!rowView) rowView = std::make_shared<NSTableRowView>();
  const double height = rowTops_[row + 1] - rowTops_[row];
  const NSRect rowFrame{{0, rowTops_[row]}, {frame().size.width, height}};
  if (rowView->frame() != rowFrame) rowView->setFrame(rowFrame);
  if (cell && cell->superview() != rowView) {
    cell->removeFromSuperview();
    rowView->addSubview(cell);
  }
  const NSRect cellFrame{{0, 0}, {frame().size.width, height}};
  if (cell && cell->frame() != cellFrame) cell->setFrame(cellFrame);
  if (auto tableCell = std::dynamic_pointer_cast<NSTableCellView>(cell); tableCell && source)
    tableCell->setObjectValue(source->objectValueForTableColumn(*this, column, item));
  bool expandable = source && source->isItemExpandable(*this, item);
  bool hasDisclosure = false;
  for (const auto& sub : rowView->subviews()) hasDisclosure |= sub->identifier() == NSOutlineViewDisclosureButtonKey;
  if (expandable && !hasDisclosure)
    if (auto disclosure = makeViewWithIdentifier(NSOutlineViewDisclosureButtonKey, this))
      rowView->addSubview(disclosure);
  rowView->setSelected(static_cast<long>(row) == selectedRow_);
  cells_[row] = cell;
  rowViews_[row] = rowView;
  // A row asked for off screen joins the document until the next layout.
  if (asked && document_ && rowView->superview() != document_) document_->addSubview(rowView);
}

std::pair<std::size_t, std::size_t> NSOutlineView::rowsIn(NSRect rect) const {
  const std::size_t n = rowTops_.empty() ? 0 : rowTops_.size() - 1;
  if (n == 0 || rect.size.width <= 0 || rect.size.height <= 0 || frame().size.width <= 0) return {0, 0};
  const double top = rect.origin.y, bottom = rect.origin.y + rect.size.height;
  // Row i spans [rowTops_[i], rowTops_[i + 1]).
  const auto first =
      static_cast<std::size_t>(std::upper_bound(rowTops_.begin() + 1, rowTops_.end(), top) - (rowTops_.begin() + 1));
  const auto last =
      static_cast<std::size_t>(std::lower_bound(rowTops_.begin(), rowTops_.end() - 1, bottom) - rowTops_.begin());
  return first < last ? std::pair{first, last} : std::pair<std::size_t, std::size_t>{0, 0};
}

void NSOutlineView::prepareContentInRect(NSRect rect) {
  NSView::prepareContentInRect(rect);
  // A change of rows or size is laid out whole when next needed.
  if (cellsDirty_ || !document_ || !delegate_.lock()) return;
  if (auto shown = rowsIn(rect); shown != shownRows_) showRows(shown);
}

long NSOutlineView::rowForItem(const std::shared_ptr<NSObject>& item) const {
  if (!item) return -1;
  auto it = std::find(rows_.begin(), rows_.end(), item);
  return it == rows_.end() ? -1 : static_cast<long>(it - rows_.begin());
}

std::shared_ptr<NSObject> NSOutlineView::itemAtRow(long row) const {
  return row >= 0 && row < numberOfRows() ? rows_[row] : nullptr;
}

void NSOutlineView::selectRowIndexes(long row) {
  selectedRow_ = row >= 0 && row < numberOfRows() ? row : -1;
  for (std::size_t i = 0; i < rowViews_.size(); ++i)
    if (rowViews_[i]) rowViews_[i]->setSelected(static_cast<long>(i) == selectedRow_);
}

void NSOutlineView::deselectRow(long row) {
  if (row == selectedRow_) selectRowIndexes(-1);
}

std::shared_ptr<NSView> NSOutlineView::viewAtColumn(long column, long row, bool makeIfNecessary) const {
  if (column != 0 || row < 0 || row >= numberOfRows()) return nullptr;
  if (cellsDirty_ && !makeIfNecessary && notifyingExpansion_) {
    // The cell the row's item had before the change, if any.
    for (std::size_t i = 0; i < cellItems_.size() && i < cells_.size(); ++i)
      if (cellItems_[i] == rows_[row].get()) return cells_[i];
    return nullptr;
  }
  layoutCellsIfNeeded();
  if (row >= static_cast<long>(cells_.size())) return nullptr;
  if (makeIfNecessary && !rowViews_[row]) const_cast<NSOutlineView*>(this)->makeRow(row, nullptr, nullptr, true);
  return cells_[row];
}

std::shared_ptr<NSTableRowView> NSOutlineView::rowViewAtRow(long row, bool makeIfNecessary) const {
  if (makeIfNecessary) {
    layoutCellsIfNeeded();
    if (row >= 0 && row < static_cast<long>(rowViews_.size()) && !rowViews_[row])
      const_cast<NSOutlineView*>(this)->makeRow(row, nullptr, nullptr, true);
  }
  if (cellsDirty_ || row < 0 || row >= static_cast<long>(rowViews_.size())) return nullptr;
  return rowViews_[row];
}

long NSOutlineView::rowForView(const std::shared_ptr<NSView>& view) const {
  layoutCellsIfNeeded();
  for (auto v = view; v; v = v->superview())
    for (std::size_t i = 0; i < rowViews_.size(); ++i)
      if (rowViews_[i] == v) return static_cast<long>(i);
  return -1;
}

bool NSOutlineView::isGroupRow(long row) const {
  auto delegate = delegate_.lock();
  auto item = itemAtRow(row);
  return delegate && item && delegate->isGroupItem(const_cast<NSOutlineView&>(*this), item);
}

std::shared_ptr<NSView> NSOutlineView::makeViewWithIdentifier(const std::string& identifier, const void* owner) {
  (void)owner;
  auto it = reusable_.find(identifier);
  if (it == reusable_.end()) {
    if (identifier != NSOutlineViewDisclosureButtonKey) return nullptr;
    auto disclosure = std::make_shared<NSButton>();
    disclosure->setIdentifier(identifier);
    return disclosure;
  }
  auto view = it->second;
  reusable_.erase(it);
  return view;
}

void NSOutlineView::sendAction() {
  if (action_) {
    action_(*this);
    return;
  }
  if (actionSelector_.empty()) return;
  auto sender = strongSelf(this);
  for (std::shared_ptr<NSResponder> r = sender; r; r = r->nextResponder())
    if (r->tryToPerform(actionSelector_, sender)) return;
}

void NSOutlineView::mouseDown(const NSEvent& event) {
  (void)event;
  long row = pendingClickRow_;
  pendingClickRow_ = -1;
  clickedRow_ = row;
  sendAction();
  clickedRow_ = -1;
}

void NSOutlineView::keyDown(const NSEvent& event) {
  if (event.keyCode == 125 || event.keyCode == 126) {
    long n = numberOfRows();
    if (n == 0) return;
    long row = selectedRow_ < 0 ? (event.keyCode == 125 ? 0 : n - 1)
                                : std::clamp(selectedRow_ + (event.keyCode == 125 ? 1 : -1), 0L, n - 1);
    selectRowIndexes(row);
    return;
  }
  NSView::keyDown(event);
}

void NSOutlineView::clickRowForTesting(long row) {
  // The click lands on the row's cell, which passes it on unless it takes it.
  pendingClickRow_ = row;
  auto cell = viewAtColumn(0, row, true);
  auto event = NSEvent::mouse(NSEvent::Type::LeftMouseDown, {});
  if (cell)
    cell->mouseDown(event);
  else
    mouseDown(event);
  pendingClickRow_ = -1;
}
