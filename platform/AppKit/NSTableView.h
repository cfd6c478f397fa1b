#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTableRowView.h"
#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "AppKit/NSView.h"

inline constexpr std::int64_t NSNotFound = INT64_MAX;
enum NSTableViewStyle : long {
  NSTableViewStyleAutomatic = 0,
  NSTableViewStyleFullWidth = 1,
  NSTableViewStyleInset = 2,
  NSTableViewStylePlain = 4
};
enum NSTableViewColumnAutoresizingStyle : unsigned {
  NSTableViewNoColumnAutoresizing = 0,
  NSTableViewUniformColumnAutoresizingStyle = 1,
};

// A view-based table. reloadData asks the data source for the count and the
// delegate for every row's height, then makes the views (row view and cells)
// of only the rows that meet visibleRect(); rows that come into view as the
// clip view scrolls or resizes, or as the table's own size changes, are made
// then, and a row asked for with make-if-necessary at once. Made rows stay
// until the next load, up to kMaxKeptRowViews: past that, the rows out of
// sight go (never the row just asked for, nor the one holding the window's
// first responder), so a long list scrolled through holds about what shows,
// as the platform's does. Rows are laid out top down (the table is flipped); as
// a clip view's document the table fills the clip (its width while columns
// autoresize, its height at least) and is as tall as its rows. The views of
// the last load that have an identifier wait for reuse
// (makeViewWithIdentifier). Selection is one row or none.
class NSTableView : public NSView {
 public:
  // Rows a table keeps made before it lets those out of sight go: more than
  // any short table shows, few enough that a long one stays small.
  static constexpr std::int64_t kMaxKeptRowViews = 256;
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  bool acceptsFirstResponder() const override { return !refusesFirstResponder_; }
  void setRefusesFirstResponder(bool on) { refusesFirstResponder_ = on; }

  // Columns sit side by side, each as wide as its width and the intercell
  // spacing apart; a table without column autoresizing is as wide as they are.
  void addTableColumn(std::shared_ptr<NSTableColumn> column);
  void removeTableColumn(const std::shared_ptr<NSTableColumn>& column);
  const std::vector<std::shared_ptr<NSTableColumn>>& tableColumns() const { return columns_; }
  // The column's index, or -1.
  std::int64_t columnWithIdentifier(const std::string& identifier) const;
  std::int64_t columnAtPoint(NSPoint point) const;
  NSRect rectOfColumn(std::int64_t column) const;
  NSRect frameOfCellAtColumnRow(std::int64_t column, std::int64_t row) const;
  NSTableViewStyle style() const { return style_; }
  void setStyle(NSTableViewStyle style) { style_ = style; }
  NSTableViewColumnAutoresizingStyle columnAutoresizingStyle() const { return columnAutoresizing_; }
  void setColumnAutoresizingStyle(NSTableViewColumnAutoresizingStyle style) { columnAutoresizing_ = style; }
  // Lays the cells out by their columns' widths again.
  void tile();
  std::shared_ptr<NSTableViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<NSTableViewDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<NSTableViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<NSTableViewDataSource> d) { dataSource_ = std::move(d); }
  bool hasHeaderView() const { return headerView_; }
  void setHeaderView(bool on) { headerView_ = on; }
  const NSColor& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) { backgroundColor_ = std::move(color); }
  bool allowsEmptySelection() const { return allowsEmptySelection_; }
  void setAllowsEmptySelection(bool on) { allowsEmptySelection_ = on; }
  NSSize intercellSpacing() const { return intercellSpacing_; }
  void setIntercellSpacing(NSSize spacing) { intercellSpacing_ = spacing; }

  virtual void reloadData();
  std::int64_t numberOfRows() const { return static_cast<std::int64_t>(rows_.size()); }
  // Fills the clip again and makes the rows that now show.
  void prepareContentInRect(NSRect rect) override;
  std::int64_t selectedRow() const { return selectedRow_; }
  // Selects one row (or none with -1) and, when that changed the selection,
  // tells the delegate.
  void selectRowIndexes(std::int64_t row, bool byExtendingSelection);
  void deselectAll() { selectRowIndexes(-1, false); }
  // The row view; a row not made yet is made when makeIfNecessary, else nil.
  // Through a const table nothing is made.
  std::shared_ptr<NSTableRowView> rowViewAtRow(std::int64_t row, bool makeIfNecessary);
  std::shared_ptr<NSTableRowView> rowViewAtRow(std::int64_t row, bool makeIfNecessary) const;
  // The cell of a made row, or nil.
  std::shared_ptr<NSView> viewAtColumnRow(std::size_t column, std::int64_t row) const;
  // viewAtColumn:row:makeIfNecessary:.
  std::shared_ptr<NSView> viewAtColumnRow(std::size_t column, std::int64_t row, bool makeIfNecessary);
  // Fits the height to the rows.
  void sizeToFit();
  int sizeToFitCountForTesting() const { return sizeToFitCount_; }
  std::int64_t rowAtPoint(NSPoint point) const;
  // The row holding the view, or -1.
  std::int64_t rowForView(const NSView* view) const;
  NSRect rectOfRow(std::int64_t row) const;
  // The size that shows every row: the table's width by the rows' height.
  NSSize fittingSize() const { return {frame().size.width, rowsHeight()}; }
  // Scrolls the enclosing clip view, no further than the document allows,
  // just enough that the row shows (and so is made); recorded.
  void scrollRowToVisible(std::int64_t row);
  std::int64_t lastScrolledRowForTesting() const { return lastScrolledRow_; }
  void keyDown(const NSEvent& event) override;
  // Drops a row's view, as a table does for rows scrolled far out of sight.
  void discardRowViewForTesting(std::int64_t row);
  // How many rows have their views now.
  std::int64_t madeRowCountForTesting() const;
  // A cell or row view of the last load with the identifier, or nil; each is
  // handed out once.
  std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier, const void* owner);

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

 private:
  // tile()'s two steps: the table's size, then the made rows' and cells' frames.
  void fitFrame();
  void layOutMadeRows();
  std::shared_ptr<NSTableRowView> makeRowView(std::int64_t row);
  // Past kMaxKeptRowViews made rows, drops those out of sight but keep.
  void dropRowsOutOfSight(std::int64_t keep);
  // Makes the rows whose band meets the rectangle's, in the table's coordinates.
  void makeRowsInRect(NSRect rect);
  double rowsHeight() const { return rowTops_.empty() ? 0 : rowTops_.back(); }
  // The row whose band holds y, clamped to the rows.
  std::int64_t rowAtY(double y) const;

  std::vector<std::shared_ptr<NSTableColumn>> columns_;
  NSTableViewStyle style_ = NSTableViewStyleAutomatic;
  NSTableViewColumnAutoresizingStyle columnAutoresizing_ = NSTableViewUniformColumnAutoresizingStyle;
  std::weak_ptr<NSTableViewDelegate> delegate_;
  std::weak_ptr<NSTableViewDataSource> dataSource_;
  bool headerView_ = true;
  NSColor backgroundColor_ = NSColor::whiteColor();
  bool allowsEmptySelection_ = true;
  NSSize intercellSpacing_{3, 2};
  // One slot per row, nil until the row is made.
  std::vector<std::shared_ptr<NSTableRowView>> rows_;
  // Each row's top, and the rows' end last (count + 1 entries once loaded).
  std::vector<double> rowTops_;
  // The made rows, so keeping them few never walks every row.
  std::set<std::int64_t> madeRows_;
  std::multimap<std::string, std::shared_ptr<NSView>> reusable_;
  std::int64_t selectedRow_ = -1;
  std::int64_t lastScrolledRow_ = -1;
  int sizeToFitCount_ = 0;
  bool refusesFirstResponder_ = false;
};
