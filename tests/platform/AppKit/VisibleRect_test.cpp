/*
 * Checks which part of a view shows through its clip view, and when a document view hears of a
 * change. Each test puts a RecordingDocument in an NSScrollView, then resizes the clip or scrolls,
 * and compares visibleRect() or the recorded rectangles with worked values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppKit/NSScrollView.h"

namespace {
// A document that notes each time its clip view tells it what shows.
class RecordingDocument : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  void prepareContentInRect(NSRect rect) override {
    // Handing the rectangle on keeps the base class's own handling in play, which the last test
    // reads back through preparedContentRect().
    NSView::prepareContentInRect(rect);
    told.push_back(rect);
  }
  std::vector<NSRect> told;
};
}  // namespace

TEST(VisibleRectTest, TheClipViewsBoundsInTheViewsCoordinates) {
  auto scroll = std::make_shared<NSScrollView>(NSMakeRect(0, 0, 200, 100));
  auto document = std::make_shared<RecordingDocument>(NSMakeRect(0, 0, 200, 1000));
  auto row = std::make_shared<NSView>(NSMakeRect(0, 150, 200, 50));
  document->addSubview(row);
  scroll->setDocumentView(document);
  scroll->contentView()->setFrameSize({200, 100});
  EXPECT_EQ(document->visibleRect(), NSMakeRect(0, 0, 200, 100));
  EXPECT_EQ(row->visibleRect(), NSRect{}) << "below the shown part";

  scroll->scrollToPoint({0, 170});
  EXPECT_EQ(document->visibleRect(), NSMakeRect(0, 170, 200, 100));
  // The row spans 150 to 200 in the document and the clip now starts at 170, so its first 20
  // points are hidden and 30 remain, given in the row's own coordinates.
  EXPECT_EQ(row->visibleRect(), NSMakeRect(0, 20, 200, 30)) << "its lower part shows";
  EXPECT_EQ(document->told.back(), NSMakeRect(0, 170, 200, 100));

  // Outside a clip view the whole bounds count.
  auto loose = std::make_shared<NSView>(NSMakeRect(5, 5, 40, 30));
  EXPECT_EQ(loose->visibleRect(), NSMakeRect(0, 0, 40, 30));
}

TEST(VisibleRectTest, TheDocumentIsToldOnJoiningOnResizeAndOnEachRealScroll) {
  auto scroll = std::make_shared<NSScrollView>(NSMakeRect(0, 0, 200, 100));
  auto document = std::make_shared<RecordingDocument>(NSMakeRect(0, 0, 200, 1000));
  scroll->setDocumentView(document);
  ASSERT_EQ(document->told.size(), 1u);
  scroll->contentView()->setFrameSize({200, 300});
  ASSERT_EQ(document->told.size(), 2u);
  EXPECT_EQ(document->told.back(), NSMakeRect(0, 0, 200, 300));
  scroll->scrollToPoint({0, 40});
  // The same point again must add no entry: the count of 3 is joining, the resize and the first
  // scroll.
  scroll->scrollToPoint({0, 40});
  EXPECT_EQ(document->told.size(), 3u) << "no news for a scroll to where it is";
  EXPECT_EQ(document->preparedContentRect(), NSMakeRect(0, 40, 200, 300));
}
