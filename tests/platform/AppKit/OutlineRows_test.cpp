#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppKit/NSOutlineView.h"
#include "AppKit/NSScrollView.h"

namespace {
constexpr double kRowHeight = 20;
constexpr long kRows = 20;

// Twenty flat rows; counts the cells it had to make.
class Rows : public NSOutlineViewDataSource, public NSOutlineViewDelegate {
 public:
  Rows() {
    for (long i = 0; i < kRows; ++i) items.push_back(std::make_shared<NSObject>());
  }
  long numberOfChildrenOfItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) override {
    return item ? 0 : static_cast<long>(items.size());
  }
  std::shared_ptr<NSObject> child(NSOutlineView&, long index, const std::shared_ptr<NSObject>&) override {
    return items[static_cast<std::size_t>(index)];
  }
  bool isItemExpandable(NSOutlineView&, const std::shared_ptr<NSObject>&) override { return false; }
  double heightOfRowByItem(NSOutlineView&, const std::shared_ptr<NSObject>&) override { return kRowHeight; }
  std::shared_ptr<NSView> viewForTableColumn(NSOutlineView& view, const std::string&,
                                             const std::shared_ptr<NSObject>&) override {
    if (auto reused = view.makeViewWithIdentifier("cell", this)) return reused;
    auto cell = std::make_shared<NSTableCellView>();
    cell->setIdentifier("cell");
    ++made;
    return cell;
  }
  std::vector<std::shared_ptr<NSObject>> items;
  int made = 0;
};

class OutlineRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outline->setDataSource(rows);
    outline->setDelegate(rows);
    outline->addTableColumn("c");
  }
  // The rows whose views exist, after laying out what shows.
  std::vector<long> madeRows() const {
    outline->layoutCellsIfNeeded();
    std::vector<long> made;
    for (long r = 0; r < outline->numberOfRows(); ++r)
      if (outline->rowViewAtRow(r, false)) made.push_back(r);
    return made;
  }
  static std::vector<long> range(long first, long last) {
    std::vector<long> out;
    for (long r = first; r < last; ++r) out.push_back(r);
    return out;
  }

  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<NSOutlineView> outline = std::make_shared<NSOutlineView>(NSRect{{0, 0}, {200, 0}});
};

// In a scroll view the outline is as tall as its rows and makes views only
// for the rows its clip view shows; a scroll makes the rows it brings into
// view, reusing the views of rows that left it.
TEST_F(OutlineRowsTest, OnlyTheRowsTheClipShowsAreMadeAndScrollsReuseTheViewsOfRowsThatLeft) {
  auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {200, 100}});
  scroll->setDocumentView(outline);
  scroll->contentView()->setFrameSize({200, 100});
  outline->reloadData();
  EXPECT_EQ(madeRows(), range(0, 5));
  EXPECT_EQ(outline->frame().size.height, kRows * kRowHeight);
  EXPECT_EQ(rows->made, 5);
  EXPECT_EQ(outline->viewAtColumn(0, 12, false), nullptr) << "not shown, not asked to make";

  scroll->scrollToPoint({0, 210});
  EXPECT_EQ(madeRows(), range(10, 16)) << "row 15 shows its top half";
  EXPECT_EQ(outline->rowViewAtRow(10, false)->frame(), (NSRect{{0, 200}, {200, kRowHeight}}));
  EXPECT_EQ(outline->viewAtColumn(0, 2, false), nullptr);
  // The views of the rows scrolled away serve the rows scrolled to next.
  const int made = rows->made;
  scroll->scrollToPoint({0, 0});
  EXPECT_EQ(madeRows(), range(0, 5));
  scroll->scrollToPoint({0, 210});
  EXPECT_EQ(madeRows(), range(10, 16));
  EXPECT_EQ(rows->made, made);

  // Asked to make, a row off screen gets a view in the document.
  auto far = outline->viewAtColumn(0, 19, true);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(outline->rowForView(far), 19);
  EXPECT_EQ(outline->rowViewAtRow(19, false)->superview(), outline->subviews().front());
}

TEST_F(OutlineRowsTest, ScrollingARectIntoViewMovesTheClipAsLittleAsShowsIt) {
  auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {200, 100}});
  scroll->setDocumentView(outline);
  scroll->contentView()->setFrameSize({200, 100});
  outline->reloadData();
  outline->layoutCellsIfNeeded();
  struct Case {
    const char* name;
    NSRect rect;
    double originAfter;
  };
  const std::vector<Case> cases = {
      {"below: its bottom comes to the clip's bottom", {{0, 300}, {200, 20}}, 220},
      {"already shown: no move", {{0, 250}, {200, 20}}, 220},
      {"above: its top comes to the clip's top", {{0, 40}, {200, 20}}, 40},
      {"taller than the clip: its top", {{0, 100}, {200, 150}}, 100},
      {"past the end: held at the last position", {{0, 390}, {200, 30}}, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outline->scrollRectToVisible(c.rect);
    EXPECT_EQ(outline->visibleRect(), (NSRect{{0, c.originAfter}, {200, 100}}));
  }
  // Outside a clip view nothing scrolls and the bounds show.
  auto loose = std::make_shared<NSOutlineView>(NSRect{{0, 0}, {200, 60}});
  loose->setDataSource(rows);
  loose->setDelegate(rows);
  loose->reloadData();
  loose->scrollRectToVisible({{0, 300}, {200, 20}});
  EXPECT_EQ(loose->visibleRect(), (NSRect{{0, 0}, {200, 60}}));
  EXPECT_EQ(loose->frame().size.height, 60) << "only a clip view's document follows its rows";
  loose->layoutCellsIfNeeded();
  EXPECT_NE(loose->rowViewAtRow(2, false), nullptr);
  EXPECT_EQ(loose->rowViewAtRow(3, false), nullptr);
}

}  // namespace
