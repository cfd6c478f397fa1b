#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppKit/NSView.h"

class NSOutlineView;
class NSTableRowView;

// The outline view's data source: items are objects; nil is the root.
class NSOutlineViewDataSource {
 public:
  virtual ~NSOutlineViewDataSource() = default;
  virtual long numberOfChildrenOfItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) = 0;
  virtual std::shared_ptr<NSObject> child(NSOutlineView& view, long index, const std::shared_ptr<NSObject>& item) = 0;
  virtual bool isItemExpandable(NSOutlineView& view, const std::shared_ptr<NSObject>& item) = 0;
};

class NSOutlineViewDelegate {
 public:
  virtual ~NSOutlineViewDelegate() = default;
  virtual double heightOfRowByItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) {
    (void)view, (void)item;
    return 17;
  }
  virtual std::shared_ptr<NSView> rowViewForItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) {
    (void)view, (void)item;
    return nullptr;
  }
  virtual std::shared_ptr<NSView> viewForTableColumn(NSOutlineView& view, const std::string& column,
                                                     const std::shared_ptr<NSObject>& item) = 0;
  virtual bool shouldBecomeKeyView(NSOutlineView& view) {
    (void)view;
    return false;
  }
};

// A headless outline view. Its rows are the top-level items and the children
// of the items it has expanded; after every reload, expand and collapse it
// makes the row cells again when they are next needed, reusing views by
// identifier.
class NSOutlineView : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  bool acceptsFirstResponder() const override { return true; }

  void setDataSource(std::weak_ptr<NSOutlineViewDataSource> source) { dataSource_ = std::move(source); }
  void setDelegate(std::weak_ptr<NSOutlineViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void addTableColumn(std::string identifier) { columns_.push_back(std::move(identifier)); }
  const std::vector<std::string>& tableColumns() const { return columns_; }
  // The action runs on a click, with clickedRow set.
  void setAction(std::function<void(NSOutlineView&)> action) { action_ = std::move(action); }
  bool hasHeaderView() const { return false; }
  double indentationPerLevel() const { return indentation_; }
  void setIndentationPerLevel(double points) { indentation_ = points; }
  NSSize intercellSpacing() const { return spacing_; }
  void setIntercellSpacing(NSSize spacing) { spacing_ = spacing; }

  void reloadData();
  void expandItem(const std::shared_ptr<NSObject>& item, bool animated = false);
  void collapseItem(const std::shared_ptr<NSObject>& item, bool animated = false);
  bool isItemExpanded(const std::shared_ptr<NSObject>& item) const;
  int animatedChangesForTesting() const { return animated_; }

  long numberOfRows() const { return static_cast<long>(rows_.size()); }
  long rowForItem(const std::shared_ptr<NSObject>& item) const;
  std::shared_ptr<NSObject> itemAtRow(long row) const;
  long clickedRow() const { return clickedRow_; }
  long selectedRow() const { return selectedRow_; }
  void selectRowIndexes(long row);
  void deselectRow(long row);
  void deselectAll() { selectedRow_ = -1; }
  // The row's cell; never made here (the stand-in has one for every row).
  std::shared_ptr<NSView> viewAtColumn(long column, long row, bool makeIfNecessary) const;
  std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier, const void* owner);
  int cellsMadeForTesting() const {
    layoutCellsIfNeeded();
    return cellsMade_;
  }
  // Rows' cells are made when first needed after a change, as a real outline
  // view makes them when it lays out.
  void layoutCellsIfNeeded() const;
  void noteCellMade() { ++cellsMade_; }

  void beginUpdates() { ++updates_; }
  void endUpdates() { ++updatesEnded_; }
  int updateBracketsForTesting() const { return updatesEnded_; }
  void scrollRowToVisible(long row) { scrolledRow_ = row; }
  void scrollRectToVisible(NSRect rect) { visibleRect_ = rect; }
  NSRect visibleRect() const { return visibleRect_; }
  long scrolledRowForTesting() const { return scrolledRow_; }

  // The user clicks a row (tests and the simulated host).
  void clickRowForTesting(long row);

 private:
  void rebuildRows();
  void rebuildCells();

  std::weak_ptr<NSOutlineViewDataSource> dataSource_;
  std::weak_ptr<NSOutlineViewDelegate> delegate_;
  std::vector<std::string> columns_;
  std::function<void(NSOutlineView&)> action_;
  double indentation_ = 16;
  NSSize spacing_ = {3, 2};
  std::vector<std::shared_ptr<NSObject>> roots_;
  std::set<const NSObject*> expanded_;
  std::vector<std::shared_ptr<NSObject>> rows_;
  std::vector<std::shared_ptr<NSView>> cells_;
  std::shared_ptr<NSView> document_;
  mutable bool cellsDirty_ = false;
  bool reloadAll_ = false;
  std::vector<const NSObject*> cellItems_;
  std::multimap<std::string, std::shared_ptr<NSView>> reusable_;
  long clickedRow_ = -1, selectedRow_ = -1, scrolledRow_ = -1;
  int animated_ = 0, updates_ = 0, updatesEnded_ = 0, cellsMade_ = 0;
  NSRect visibleRect_;
};
