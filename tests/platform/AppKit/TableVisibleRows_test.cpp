#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableView.h"
#include "AppKit/NSWindow.h"

namespace {

constexpr double kRowHeight = 30;

// Rows of one height; notes which rows it was asked heights and views for,
// and reuses cells by identifier.
class Rows : public NSTableViewDataSource, public NSTableViewDelegate {
 public:
  explicit Rows(std::int64_t count) : count_(count) {}
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return count_; }
  double tableViewHeightOfRow(NSTableView&, std::int64_t row) override {
    heightsAsked.insert(row);
    return kRowHeight;
  }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& table, NSTableColumn*, std::int64_t row) override {
    viewsAsked.insert(row);
    if (auto reused = table.makeViewWithIdentifier("cell", this)) return reused;
    ++cellsMade;
    auto cell = std::make_shared<NSView>();
    cell->setIdentifier("cell");
    return cell;
  }
  std::set<std::int64_t> heightsAsked, viewsAsked;
  int cellsMade = 0;

 private:
  std::int64_t count_;
};

std::set<std::int64_t> span(std::int64_t first, std::int64_t last) {
  std::set<std::int64_t> out;
  for (auto r = first; r <= last; ++r) out.insert(r);
  return out;
}

std::set<std::int64_t> both(std::set<std::int64_t> a, const std::set<std::int64_t>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// A 100-row table as the document of a 200×100 scroll view.
class TableVisibleRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table->addTableColumn(std::make_shared<NSTableColumn>("only"));
    table->setDataSource(rows);
    table->setDelegate(rows);
    scroll->setDocumentView(table);
    table->reloadData();
  }
  std::shared_ptr<Rows> rows = std::make_shared<Rows>(100);
  std::shared_ptr<NSTableView> table = std::make_shared<NSTableView>();
  std::shared_ptr<NSScrollView> scroll = std::make_shared<NSScrollView>(NSMakeRect(0, 0, 200, 100));
};

// Every height is asked, but only the rows that meet the clip are made; the
// geometry answers for the rest without their views.
TEST_F(TableVisibleRowsTest, AReloadMakesOnlyTheRowsThatShow) {
  EXPECT_EQ(rows->heightsAsked, span(0, 99));
  EXPECT_EQ(rows->viewsAsked, span(0, 3));
  EXPECT_EQ(table->madeRowCountForTesting(), 4);
  EXPECT_EQ(table->frame().size, (NSSize{200, 3000})) << "fills the clip's width, as tall as its rows";
  EXPECT_EQ(table->fittingSize().height, 3000);
  EXPECT_EQ(table->rectOfRow(50), NSMakeRect(0, 1500, 200, 30));
  EXPECT_EQ(table->rowAtPoint({5, 1505}), 50);
  EXPECT_EQ(table->rowAtPoint({5, 3000}), -1);
  EXPECT_EQ(table->rowViewAtRow(50, false), nullptr);
  EXPECT_EQ(table->viewAtColumnRow(0, 50), nullptr);
  EXPECT_EQ(table->rowViewAtRow(3, false)->frame(), NSMakeRect(0, 90, 200, 30));

  // A reload after scrolling makes what shows where the clip is now.
  scroll->scrollToPoint({0, 600});
  rows->viewsAsked.clear();
  table->reloadData();
  EXPECT_EQ(rows->viewsAsked, span(20, 23));
  EXPECT_EQ(table->madeRowCountForTesting(), 4);
}

// Rows that come into view by a scroll, a bigger clip or scrollRowToVisible
// are made then; rows already made stay until the next load.
TEST_F(TableVisibleRowsTest, RowsAreMadeAsTheyComeIntoView) {
  scroll->scrollToPoint({0, 1000});
  EXPECT_EQ(rows->viewsAsked, both(span(0, 3), span(33, 36)));
  EXPECT_TRUE(table->rowViewAtRow(0, false)) << "kept";

  scroll->setFrameSize({200, 200});
  EXPECT_EQ(rows->viewsAsked, both(span(0, 3), span(33, 39)));

  struct Case {
    std::int64_t row;
    double clipTop;
  };
  // Just enough to show it: from below, its bottom at the clip's; from above,
  // its top at the clip's; never past the document's end.
  for (const auto& k : {Case{80, 2230}, Case{79, 2230}, Case{99, 2800}, Case{5, 150}, Case{6, 150}}) {
    table->scrollRowToVisible(k.row);
    EXPECT_EQ(scroll->contentView()->bounds().origin.y, k.clipTop) << k.row;
    EXPECT_TRUE(table->rowViewAtRow(k.row, false)) << k.row;
    EXPECT_EQ(table->lastScrolledRowForTesting(), k.row);
  }
  EXPECT_EQ(rows->viewsAsked.count(60), 0u);
  EXPECT_EQ(table->madeRowCountForTesting(), static_cast<std::int64_t>(rows->viewsAsked.size()));

  // The next load hands the made cells back for reuse: only what shows now.
  rows->cellsMade = 0;
  table->reloadData();
  EXPECT_EQ(rows->cellsMade, 0) << "each cell of what shows comes from the last load's";
  EXPECT_EQ(table->madeRowCountForTesting(), 7);
}

// A cell that takes the keyboard.
class FocusCell : public NSView {
 public:
  bool acceptsFirstResponder() const override { return true; }
};

// Past kMaxKeptRowViews made rows, the rows out of sight go as more are
// made: a scroll through a long table, or a walk that asks for every row,
// holds about what shows. The row just asked for and the one holding the
// keyboard stay.
TEST(TableKeptRowsTest, ALongTableKeepsAboutWhatShows) {
  constexpr std::int64_t kRows = 2000;
  auto rows = std::make_shared<Rows>(kRows);
  auto table = std::make_shared<NSTableView>();
  table->addTableColumn(std::make_shared<NSTableColumn>("only"));
  table->setDataSource(rows);
  table->setDelegate(rows);
  auto scroll = std::make_shared<NSScrollView>(NSMakeRect(0, 0, 200, 100));
  scroll->setDocumentView(table);
  auto window = NSWindow::make({{0, 0}, {200, 100}}, NSWindowStyleMaskTitled);
  window->contentView()->addSubview(scroll);
  table->reloadData();
  auto focused = std::make_shared<FocusCell>();
  table->rowViewAtRow(2, false)->addSubview(focused);
  ASSERT_TRUE(window->makeFirstResponder(focused));

  std::int64_t most = 0;
  for (double y = 0; y < kRows * kRowHeight; y += 100) {
    scroll->scrollToPoint({0, y});
    most = std::max(most, table->madeRowCountForTesting());
  }
  EXPECT_EQ(rows->viewsAsked.size(), static_cast<std::size_t>(kRows)) << "every row was made as it showed";
  EXPECT_LE(most, NSTableView::kMaxKeptRowViews + 1);
  EXPECT_EQ(focused->window(), window) << "the row holding the keyboard stays";
  EXPECT_TRUE(table->rowViewAtRow(kRows - 1, false));

  for (std::int64_t r = 0; r < kRows; ++r) {
    auto cell = table->viewAtColumnRow(0, r, true);
    ASSERT_TRUE(cell);
    EXPECT_EQ(table->rowForView(cell.get()), r) << "the row asked for stays while it is read";
  }
  EXPECT_LE(table->madeRowCountForTesting(), NSTableView::kMaxKeptRowViews + 1);
  EXPECT_EQ(focused->window(), window);
}

// A row asked for with make-if-necessary is made where it sits, with the
// selection it has; without, nil.
TEST_F(TableVisibleRowsTest, MakeIfNecessaryMakesARowThatDoesNotShow) {
  EXPECT_EQ(table->viewAtColumnRow(0, 60), nullptr);
  table->selectRowIndexes(60, false);
  auto cell = table->viewAtColumnRow(0, 60, true);
  ASSERT_TRUE(cell);
  auto rowView = table->rowViewAtRow(60, false);
  ASSERT_TRUE(rowView);
  EXPECT_EQ(cell->superview(), rowView);
  EXPECT_EQ(rowView->frame().origin.y, 1800);
  EXPECT_TRUE(rowView->isSelected());
  EXPECT_EQ(table->rowForView(cell.get()), 60);
  EXPECT_EQ(table->rowViewAtRow(70, true)->isSelected(), false);
  EXPECT_EQ(table->madeRowCountForTesting(), 6);
  EXPECT_EQ(table->rowViewAtRow(100, true), nullptr);
  EXPECT_EQ(table->rowViewAtRow(-1, true), nullptr);
}

// Outside a clip view the table's bounds are what shows: a frame that grows
// makes the rows it now holds.
TEST(TableVisibleRowsLooseTest, ATableOutsideAClipMakesWhatItsFrameHolds) {
  auto rows = std::make_shared<Rows>(10);
  auto table = std::make_shared<NSTableView>(NSMakeRect(0, 0, 100, 0));
  table->addTableColumn(std::make_shared<NSTableColumn>("only"));
  table->setDataSource(rows);
  table->setDelegate(rows);
  table->reloadData();
  EXPECT_EQ(table->madeRowCountForTesting(), 0);
  EXPECT_EQ(table->fittingSize(), (NSSize{100, 300}));
  table->setFrameSize({100, 65});
  EXPECT_EQ(rows->viewsAsked, span(0, 2));
  table->sizeToFit();
  EXPECT_EQ(table->madeRowCountForTesting(), 10);
}

}  // namespace
