/*
 * Checks table column layout and lookup, scroll limits, the animator's frame changes and a
 * button's key equivalent. The table tests feed one row of plain views through a combined data
 * source and delegate, then change columns and read the resulting frames. The other tests build
 * their own small view or window and share no state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppKit/NSButton.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableView.h"
#include "AppKit/NSWindow.h"

namespace {

class OneRow : public NSTableViewDataSource, public NSTableViewDelegate {
 public:
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return 1; }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView&, NSTableColumn*, std::int64_t) override {
    return std::make_shared<NSView>();
  }
};

std::shared_ptr<NSTableColumn> column(const std::string& id, double width) {
  auto c = std::make_shared<NSTableColumn>(id);
  c->setWidth(width);
  return c;
}

// Columns sit side by side; a width change moves the cells after it; a table
// that does not autoresize its columns is as wide as they are.
TEST(TableColumnsTest, ColumnsLayOutSideBySideAndAreFound) {
  auto rows = std::make_shared<OneRow>();
  auto table = std::make_shared<NSTableView>(NSRect{{0, 0}, {10, 20}});
  // Without spacing, column edges are plain sums of widths: a starts at 0, b at 40, c at 100, and
  // the table ends at 130.
  table->setIntercellSpacing({0, 0});
  table->setColumnAutoresizingStyle(NSTableViewNoColumnAutoresizing);
  table->setDataSource(rows);
  table->setDelegate(rows);
  auto a = column("a", 40), b = column("b", 60), c = column("c", 30);
  for (const auto& col : {a, b, c}) table->addTableColumn(col);
  table->reloadData();
  EXPECT_EQ(table->frame().size.width, 130);
  EXPECT_EQ(table->columnWithIdentifier("b"), 1);
  EXPECT_EQ(table->columnWithIdentifier("z"), -1);
  struct Case {
    double x;
    std::int64_t column;
  };
  // A column owns its left edge but not its right: 40 is already b, and 130 is past the last
  // column, so -1.
  for (const auto& k : {Case{0, 0}, Case{39.5, 0}, Case{40, 1}, Case{129, 2}, Case{130, -1}})
    EXPECT_EQ(table->columnAtPoint({k.x, 5}), k.column) << k.x;
  // No reload follows, so the width change itself must move the cell: c now starts at 40 + 80 =
  // 120.
  b->setWidth(80);
  EXPECT_EQ(table->viewAtColumnRow(2, 0)->frame().origin.x, 120);
  EXPECT_EQ(table->frameOfCellAtColumnRow(2, 0), (NSRect{{120, 0}, {30, 24}}));
  // Raising the minimum above the current 80 widens the column to 90 at once.
  b->setMinWidth(90);
  EXPECT_EQ(b->width(), 90);
  table->removeTableColumn(a);
  EXPECT_EQ(table->tableColumns().size(), 2u);
  // What remains is b at 90 and c at 30.
  EXPECT_EQ(table->frame().size.width, 120);
  EXPECT_EQ(a->tableView(), nullptr);
}

// scrollPoint stays within what the document leaves to scroll.
TEST(TableColumnsTest, ScrollPointKeepsInsideTheDocument) {
  auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {100, 20}});
  auto document = std::make_shared<NSView>(NSRect{{0, 0}, {250, 20}});
  scroll->setDocumentView(document);
  struct Case {
    double x, visible;
  };
  // The document is 250 wide and the clip 100, so the origin can go no further than 150; 400 stops
  // there and -30 stops at 0.
  for (const auto& k : {Case{60, 60}, Case{400, 150}, Case{-30, 0}}) {
    document->scrollPoint({k.x, 0});
    EXPECT_EQ(scroll->documentVisibleRect().origin.x, k.visible) << k.x;
  }
}

// A frame set through the animator applies at once and keeps the duration.
TEST(TableColumnsTest, TheAnimatorAppliesAtOnceAndRecordsTheDuration) {
  NSView view;
  EXPECT_EQ(view.lastFrameAnimationDuration(), std::nullopt);
  view.animator().setFrame({{1, 2}, {3, 4}});
  // Outside an animateWithDuration block the animator records zero, which differs from the nullopt
  // of a view never animated.
  EXPECT_EQ(view.lastFrameAnimationDuration(), 0.0);
  NSView::animateWithDuration(0.25, [&] { view.animator().setFrame({{5, 6}, {7, 8}}); });
  EXPECT_EQ(view.frame(), (NSRect{{5, 6}, {7, 8}}));
  EXPECT_EQ(view.lastFrameAnimationDuration(), 0.25);
  // A direct setFrame leaves the recorded duration as it was.
  view.setFrame({{0, 0}, {1, 1}});
  EXPECT_EQ(view.lastFrameAnimationDuration(), 0.25);
}

// Escape clicks the shown, enabled button whose key equivalent it is.
TEST(TableColumnsTest, EscapeClicksItsKeyEquivalentButton) {
  auto window = NSWindow::make({{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  auto button = std::make_shared<NSButton>();
  int clicks = 0;
  button->setAction([&](NSControl&) { ++clicks; });
  button->setKeyEquivalent("\x1B");
  window->contentView()->addSubview(button);
  window->sendKeyDown(53);
  EXPECT_EQ(clicks, 1);
  // Neither this press, with its nonzero second argument, nor the one after disabling may click,
  // so the count stays at 1.
  window->sendKeyDown(53, 0x20000);
  button->setEnabled(false);
  window->sendKeyDown(53);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
