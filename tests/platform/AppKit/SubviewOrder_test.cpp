#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSView.h"

namespace {
// Records the superview changes a view is told of.
class Moving : public NSView {
 public:
  void viewWillMoveToSuperview(NSView* newSuperview) override { moves.push_back(newSuperview); }
  std::vector<NSView*> moves;
};
}  // namespace

// Placing a view below a sibling named by the superview's own list (the
// list grows meanwhile) lands it there; each move is told once, a leave as nil.
TEST(SubviewOrderTest, BelowTheFirstSiblingAndEveryMoveIsTold) {
  auto parent = std::make_shared<NSView>();
  std::vector<std::shared_ptr<NSView>> siblings;
  for (int i = 0; i < 4; ++i) {
    siblings.push_back(std::make_shared<NSView>());
    parent->addSubview(siblings.back());
  }
  auto view = std::make_shared<Moving>();
  // The list's capacity is its size here, so adding reallocates it.
  ASSERT_EQ(parent->subviews().size(), 4u);
  parent->addSubview(view, NSView::NSWindowBelow, parent->subviews().front());
  EXPECT_EQ(parent->subviews().front(), view);
  EXPECT_EQ(parent->subviews().size(), 5u);
  EXPECT_EQ(view->moves, (std::vector<NSView*>{parent.get()}));

  auto other = std::make_shared<NSView>();
  other->addSubview(view);
  EXPECT_EQ(view->moves, (std::vector<NSView*>{parent.get(), nullptr, other.get()}));
  view->removeFromSuperview();
  view->removeFromSuperview();  // not in one: nothing told
  EXPECT_EQ(view->moves.back(), nullptr);
  EXPECT_EQ(view->moves.size(), 4u);
}
