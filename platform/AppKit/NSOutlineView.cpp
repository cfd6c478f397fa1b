#include "AppKit/NSOutlineView.h"

#include <algorithm>

void NSOutlineView::reloadData() {
  reloadAll_ = true;
  roots_.clear();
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
  expanded_.insert(item.get());
  rebuildRows();
}

void NSOutlineView::collapseItem(const std::shared_ptr<NSObject>& item, bool animated) {
  if (!item) return;
  if (animated) ++animated_;
  expanded_.erase(item.get());
  rebuildRows();
}

bool NSOutlineView::isItemExpanded(const std::shared_ptr<NSObject>& item) const {
  return item && expanded_.count(item.get());
}

void NSOutlineView::rebuildRows() {
  auto source = dataSource_.lock();
  std::shared_ptr<NSObject> selected = itemAtRow(selectedRow_);
  rows_.clear();
  for (auto& r : roots_) {
    rows_.push_back(r);
    if (!source || !expanded_.count(r.get()) || !source->isItemExpandable(*this, r)) continue;
    long n = source->numberOfChildrenOfItem(*this, r);
    for (long i = 0; i < n; ++i)
      if (auto child = source->child(*this, i, r)) rows_.push_back(child);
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
  // After an expand or collapse, rows whose item stays keep their cell; a
  // reload asks for every cell again.
  std::map<const NSObject*, std::shared_ptr<NSView>> kept;
  for (std::size_t i = 0; i < cells_.size() && i < cellItems_.size(); ++i)
    if (cells_[i]) {
      if (reloadAll_)
        reusable_.emplace(cells_[i]->identifier(), cells_[i]);
      else
        kept.emplace(cellItems_[i], cells_[i]);
    }
  reloadAll_ = false;
  cells_.clear();
  cellItems_.clear();
  // The rows' cells sit in one document view, replaced whole: dropping the
  // old one frees every cell from it at once.
  if (document_) document_->removeFromSuperview();
  document_ = std::make_shared<NSView>(NSRect{{0, 0}, frame().size});
  addSubview(document_);
  auto delegate = delegate_.lock();
  double y = 0;
  for (auto& item : rows_) {
    std::shared_ptr<NSView> cell;
    if (delegate) {
      if (auto it = kept.find(item.get()); it != kept.end()) {
        cell = it->second;
        kept.erase(it);
      } else {
        cell = delegate->viewForTableColumn(*this, columns_.empty() ? std::string() : columns_[0], item);
      }
      double height = delegate->heightOfRowByItem(*this, item);
      if (cell) {
        cell->setFrame({{0, y}, {frame().size.width, height}});
        document_->addSubview(cell);
      }
      y += height;
    }
    cells_.push_back(cell);
    cellItems_.push_back(item.get());
  }
  for (auto& [item, cell] : kept) reusable_.emplace(cell->identifier(), cell);
}

long NSOutlineView::rowForItem(const std::shared_ptr<NSObject>& item) const {
  if (!item) return -1;
  auto it = std::find(rows_.begin(), rows_.end(), item);
  return it == rows_.end() ? -1 : static_cast<long>(it - rows_.begin());
}

std::shared_ptr<NSObject> NSOutlineView::itemAtRow(long row) const {
  return row >= 0 && row < numberOfRows() ? rows_[row] : nullptr;
}

void NSOutlineView::selectRowIndexes(long row) { selectedRow_ = row >= 0 && row < numberOfRows() ? row : -1; }

void NSOutlineView::deselectRow(long row) {
  if (row == selectedRow_) selectedRow_ = -1;
}

std::shared_ptr<NSView> NSOutlineView::viewAtColumn(long column, long row, bool makeIfNecessary) const {
  (void)makeIfNecessary;
  layoutCellsIfNeeded();
  if (column != 0 || row < 0 || row >= static_cast<long>(cells_.size())) return nullptr;
  return cells_[row];
}

std::shared_ptr<NSView> NSOutlineView::makeViewWithIdentifier(const std::string& identifier, const void* owner) {
  (void)owner;
  auto it = reusable_.find(identifier);
  if (it == reusable_.end()) return nullptr;
  auto view = it->second;
  reusable_.erase(it);
  return view;
}

void NSOutlineView::clickRowForTesting(long row) {
  clickedRow_ = row;
  if (action_) action_(*this);
  clickedRow_ = -1;
}
