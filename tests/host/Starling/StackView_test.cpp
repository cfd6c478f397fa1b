/*
 * Checks the frame-based layout of a stack view, in both orientations, against positions worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Starling/VLStackView.h"

namespace {

// Subviews of different sizes go in order along the stack, spacing apart,
// centred across it.
TEST(StackViewTest, FrameLayoutPlacesSubviewsInOrderCentredAcross) {
  struct Case {
    long orientation;
    std::vector<NSPoint> origins;
  };
  const std::vector<NSSize> sizes = {{80, 32}, {40, 20}, {10, 34}};
  // Across: x is 0, 80+8=88, 88+40+8=136 and y is (34-32)/2=1, (34-20)/2=7, 0. Down: x is
  // (200-80)/2=60, 80, 95 and y is 0, 32+8=40, 40+20+8=68.
  for (const auto& c : std::vector<Case>{
           {VLStackView::kOrientationHorizontal, {{0, 1}, {88, 7}, {136, 0}}},
           {VLStackView::kOrientationVertical, {{60, 0}, {80, 40}, {95, 68}}},
       }) {
    auto stack = std::make_shared<VLStackView>(NSRect{{0, 0}, {200, 34}});
    stack->setOrientation(c.orientation);
    stack->setSpacing(8);
    // The starting origin of 5,5 matches no expected one, so the layout must set it.
    for (auto size : sizes) stack->addSubview(std::make_shared<NSView>(NSRect{{5, 5}, size}));
    stack->relayoutUsingFrameCalculation();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_EQ(stack->subviews()[i]->frame().origin, c.origins[i]) << c.orientation << " " << i;
      EXPECT_EQ(stack->subviews()[i]->frame().size, sizes[i]);
    }
  }
}

}  // namespace
