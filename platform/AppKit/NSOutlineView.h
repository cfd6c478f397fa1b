#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppKit/NSTableRowView.h"
#include "AppKit/NSView.h"
#include "Foundation/NSNotificationCenter.h"

class NSOutlineView;
class NSTableRowView;

// The outline view's data source: items are objects; nil is the root.
class NSOutlineViewDataSource {
 public:
  virtual ~NSOutlineViewDataSource() = default;
  virtual long numberOfChildrenOfItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) = 0;
  virtual std::shared_ptr<NSObject> child(NSOutlineView& view, long index, const std::shared_ptr<NSObject>& item) = 0;
  virtual bool isItemExpandable(NSOutlineView& view, const std::shared_ptr<NSObject>& item) = 0;
  // The object value the outline gives the item's cell.
  virtual std::shared_ptr<NSObject> objectValueForTableColumn(NSOutlineView& view, const std::string& column,
                                                              const std::shared_ptr<NSObject>& item) {
    (void)view, (void)column;
    return item;
  }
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
  virtual bool isGroupItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) {
    (void)view, (void)item;
    return false;
  }
  // After an item opened or closed; the notification carries the item under
  // "NSObject" in its user-info objects.
  virtual void outlineViewItemDidExpand(const NSNotification& notification) { (void)notification; }
  virtual void outlineViewItemDidCollapse(const NSNotification& notification) { (void)notification; }
};

inline constexpr const char* NSOutlineViewItemDidExpandNotification = "NSOutlineViewItemDidExpandNotification";
inline constexpr const char* NSOutlineViewItemDidCollapseNotification = "NSOutlineViewItemDidCollapseNotification";
// The identifier under which the outline asks for a row's disclosure button.
inline constexpr const char* NSOutlineViewDisclosureButtonKey = "NSOutlineViewDisclosureButtonKey";

// A headless outline view. Its rows are the top-level items and the children
// of the items it has expanded, asked of the data source once per reload as
// an item first opens; after every reload, expand and collapse it
// makes the row views and cells again when they are next needed, reusing
// views by identifier, and only for the rows that meet its visible part (as
// a clip view's document it is as tall as its rows, at least the clip) or
// that code asks for with makeIfNecessary; a scroll that brings other rows
// into view makes those. Each row is a row view (the delegate's, else a plain
// one) holding the cell and, for an expandable item, the disclosure button
// makeViewWithIdentifier gives for NSOutlineViewDisclosureButtonKey. A mouse
// down goes to the row's cell and, unless a view on the way takes it, up to
// the outline, which sends its action with clickedRow set (selection is left
// to the code and the keys).
class NSOutlineView : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  bool acceptsFirstResponder() const override { return true; }
  // A new width lays the rows out again.
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    if (!tiling_) cellsDirty_ = true;
  }
  // Rows that now meet the visible part are made when next needed.
  void prepareContentInRect(NSRect rect) override;

  void setDataSource(std::weak_ptr<NSOutlineViewDataSource> source) { dataSource_ = std::move(source); }
  void setDelegate(std::weak_ptr<NSOutlineViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void addTableColumn(std::string identifier) { columns_.push_back(std::move(identifier)); }
  const std::vector<std::string>& tableColumns() const { return columns_; }
  // The action runs on a click, with clickedRow set.
  void setAction(std::function<void(NSOutlineView&)> action) { action_ = std::move(action); }
  // An action without a target: it travels up the responder chain from the
  // outline to the first responder that performs it (tryToPerform).
  void setActionSelector(std::string selector) { actionSelector_ = std::move(selector); }
  const std::string& actionSelector() const { return actionSelector_; }
  void mouseDown(const NSEvent& event) override;
  // Up and down arrows move the selection; other keys go up the chain.
  void keyDown(const NSEvent& event) override;

  // Configuration flags, kept as set.
  struct Options {
    bool allowsEmptySelection = true, allowsColumnResizing = true, allowsColumnReordering = true,
         allowsMultipleSelection = false, allowsColumnSelection = false, allowsTypeSelect = true,
         floatsGroupRows = true, autoresizesOutlineColumn = true, indentationMarkerFollowsCell = true,
         expansionToolTips = false;
  };
  Options& options() { return options_; }
  const Options& options() const { return options_; }
  const std::string& outlineTableColumn() const { return outlineColumn_; }
  void setOutlineTableColumn(std::string identifier) { outlineColumn_ = std::move(identifier); }
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }
  void setAccessibilityDescription(std::string text) { accessibilityDescription_ = std::move(text); }
  bool hasHeaderView() const { return false; }
  double indentationPerLevel() const { return indentation_; }
  void setIndentationPerLevel(double points) { indentation_ = points; }
  NSSize intercellSpacing() const { return spacing_; }
  void setIntercellSpacing(NSSize spacing) { spacing_ = spacing; }

  void reloadData();
  void expandItem(const std::shared_ptr<NSObject>& item, bool animated = false);
  void collapseItem(const std::shared_ptr<NSObject>& item, bool animated = false);
  bool isItemExpanded(const std::shared_ptr<NSObject>& item) const;
  // What the data source says of the item.
  bool isExpandable(const std::shared_ptr<NSObject>& item) const;
  int animatedChangesForTesting() const { return animated_; }

  long numberOfRows() const { return static_cast<long>(rows_.size()); }
  long rowForItem(const std::shared_ptr<NSObject>& item) const;
  std::shared_ptr<NSObject> itemAtRow(long row) const;
  long clickedRow() const { return clickedRow_; }
  long selectedRow() const { return selectedRow_; }
  void selectRowIndexes(long row);
  void deselectRow(long row);
  void deselectAll() { selectedRow_ = -1; }
  // The row's cell. Rows are laid out when next needed; but while the
  // delegate hears of an expand or collapse, without makeIfNecessary only a
  // cell that exists is answered: the one the row's item had.
  std::shared_ptr<NSView> viewAtColumn(long column, long row, bool makeIfNecessary) const;
  std::shared_ptr<NSTableRowView> rowViewAtRow(long row, bool makeIfNecessary) const;
  // The row whose row view holds the view; -1 for none.
  long rowForView(const std::shared_ptr<NSView>& view) const;
  bool isGroupRow(long row) const;
  virtual std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier, const void* owner);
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
  long scrolledRowForTesting() const { return scrolledRow_; }

  // The user clicks a row (tests and the simulated host).
  void clickRowForTesting(long row);

 private:
  void rebuildRows();
  void rebuildCells();
  // The row's cell and row view, made or taken from the reuse queue, placed
  // in the document at the row's place.
  void makeRow(std::size_t row, std::shared_ptr<NSView> cell, std::shared_ptr<NSTableRowView> rowView, bool asked);
  // The rows [first, last) that meet the rect, from the row offsets.
  std::pair<std::size_t, std::size_t> rowsIn(NSRect rect) const;
  // Makes the rows in the range, handing the others' views back for reuse.
  void showRows(std::pair<std::size_t, std::size_t> shown);
  void arrangeDocument();
  void sendAction();
  void noteExpansion(const std::shared_ptr<NSObject>& item, bool expanded);

  std::weak_ptr<NSOutlineViewDataSource> dataSource_;
  std::weak_ptr<NSOutlineViewDelegate> delegate_;
  std::vector<std::string> columns_;
  std::function<void(NSOutlineView&)> action_;
  std::string actionSelector_, outlineColumn_, accessibilityDescription_;
  Options options_;
  long pendingClickRow_ = -1;
  bool notifyingExpansion_ = false;
  std::vector<std::shared_ptr<NSTableRowView>> rowViews_;
  double indentation_ = 16;
  NSSize spacing_ = {3, 2};
  std::vector<std::shared_ptr<NSObject>> roots_;
  std::map<const NSObject*, std::vector<std::shared_ptr<NSObject>>> children_;  // of the items opened since the reload
  std::set<const NSObject*> expanded_;
  std::vector<std::shared_ptr<NSObject>> rows_;
  std::vector<std::shared_ptr<NSView>> cells_;
  std::shared_ptr<NSView> document_;
  mutable bool cellsDirty_ = false;
  bool reloadAll_ = false, tiling_ = false;
  std::vector<double> rowTops_;  // each row's top and, last, the rows' bottom, as laid out
  std::pair<std::size_t, std::size_t> shownRows_{0, 0};
  std::vector<const NSObject*> cellItems_;
  std::multimap<std::string, std::shared_ptr<NSView>> reusable_;
  long clickedRow_ = -1, selectedRow_ = -1, scrolledRow_ = -1;
  int animated_ = 0, updates_ = 0, updatesEnded_ = 0, cellsMade_ = 0;
};
