/*
 * Checks how a view's autoresizing mask turns a change of its superview's size into a new frame.
 * The first test runs a table of single-axis results against itself, pairing each horizontal case
 * with each vertical one, so one axis leaking into the other would show. The second follows a
 * resize down two levels and into a width that would turn negative.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppKit/NSView.h"

namespace {
struct AxisCase {
  unsigned minMargin, size, maxMargin;  // the flexible parts
  // For {1, 1, 0} the margin and the size take 30 each: the origin goes from 10 to 40, the extent
  // from 30 to 60.
  double origin, extent;                // after the superview grew by 60
};

// A view at 10 with an extent of 30 in a superview of 100 that grows to 160:
// the flexible parts share the 60 evenly.
const AxisCase kAxisCases[] = {
    {0, 0, 0, 10, 30}, {1, 0, 0, 70, 30}, {0, 1, 0, 10, 90}, {0, 0, 1, 10, 30},
    {1, 1, 0, 40, 60}, {1, 0, 1, 40, 30}, {0, 1, 1, 10, 60}, {1, 1, 1, 30, 50},
};

unsigned bit(unsigned on, unsigned flag) { return on ? flag : 0; }
unsigned horizontalMask(const AxisCase& c) {
  return bit(c.minMargin, NSViewMinXMargin) | bit(c.size, NSViewWidthSizable) | bit(c.maxMargin, NSViewMaxXMargin);
}
unsigned verticalMask(const AxisCase& c) {
  return bit(c.minMargin, NSViewMinYMargin) | bit(c.size, NSViewHeightSizable) | bit(c.maxMargin, NSViewMaxYMargin);
}
}  // namespace

TEST(AutoresizingTest, EveryCombinationOfFlexiblePartsOnBothAxes) {
  for (const auto& x : kAxisCases) {
    for (const auto& y : kAxisCases) {
      SCOPED_TRACE(testing::Message() << "x " << x.minMargin << x.size << x.maxMargin << " y " << y.minMargin << y.size
                                      << y.maxMargin);
      auto parent = std::make_shared<NSView>(NSMakeRect(0, 0, 100, 100));
      auto child = std::make_shared<NSView>(NSMakeRect(10, 10, 30, 30));
      child->setAutoresizingMask(horizontalMask(x) | verticalMask(y));
      parent->addSubview(child);
      parent->setFrameSize({160, 160});
      EXPECT_EQ(child->frame(), NSMakeRect(x.origin, y.origin, x.extent, y.extent));
      // Shrinking back undoes it exactly.
      parent->setFrameSize({100, 100});
      // Exact equality holds because 60 splits into whole shares of 60, 30 or 20.
      EXPECT_EQ(child->frame(), NSMakeRect(10, 10, 30, 30));
    }
  }
}

TEST(AutoresizingTest, ResizingReachesGrandchildrenAndNeverGoesBelowZero) {
  auto root = std::make_shared<NSView>(NSMakeRect(0, 0, 200, 200));
  auto middle = std::make_shared<NSView>(NSMakeRect(0, 0, 200, 200));
  middle->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  auto top = std::make_shared<NSView>(NSMakeRect(10, 150, 50, 20));
  top->setAutoresizingMask(NSViewMinYMargin);  // keeps its distance to the top
  auto thin = std::make_shared<NSView>(NSMakeRect(0, 0, 10, 10));
  thin->setAutoresizingMask(NSViewWidthSizable);
  root->addSubview(middle);
  middle->addSubview(top);
  middle->addSubview(thin);
  root->setFrameSize({200, 300});
  // The middle view grows by 100 with the root, and the flexible lower margin takes it all: 150
  // becomes 250.
  EXPECT_EQ(top->frame(), NSMakeRect(10, 250, 50, 20));
  root->setFrameSize({150, 300});
  // The width shrinks by 50, which would leave 10 - 50 = -40, so it stops at 0.
  EXPECT_EQ(thin->frame().width(), 0);
}
