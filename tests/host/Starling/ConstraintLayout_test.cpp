#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AppKit/NSTextField.h"
#include "Starling/VLConstraintMaker.h"
#include "support/TaskEnvironment.h"

namespace {
using A = VLConstraintMaker::Attribute;

// A header across the top, a bar inside it, a label centred on the bar and
// a list under the header down to the bottom; the list's content is placed
// by frame and grows with the list.
struct Page {
  std::shared_ptr<NSView> root = std::make_shared<NSView>(NSRect{{0, 0}, {400, 300}});
  std::shared_ptr<NSView> header = std::make_shared<NSView>();
  std::shared_ptr<NSView> bar = std::make_shared<NSView>();
  std::shared_ptr<NSTextField> label = NSTextField::labelWithString("Name");
  std::shared_ptr<NSView> list = std::make_shared<NSView>();
  std::shared_ptr<NSView> content = std::make_shared<NSView>(NSRect{{0, 0}, {10, 500}});

  Page() {
    root->addSubview(header);
    header->addSubview(bar);
    bar->addSubview(label);
    root->addSubview(list);
    content->setAutoresizingMask(NSViewWidthSizable);
    list->addSubview(content);
    vl_makeConstraints(header, [&](VLConstraintMaker& make) {
      make.top().equalTo(root);
      make.leading().equalTo(root);
      make.trailing().equalTo(root);
      make.height().equalTo(100);
    });
    placeBar(12);
    vl_makeConstraints(label, [&](VLConstraintMaker& make) {
      make.leading().equalTo(bar).offset(8);
      make.centerY().equalTo(bar);
    });
    vl_makeConstraints(list, [&](VLConstraintMaker& make) {
      make.top().equalTo(header, A::Bottom);
      make.leading().equalTo(bar);
      make.trailing().equalTo(bar);
      make.bottom().equalTo(root).offset(-10);
    });
  }
  void placeBar(double inset) {
    vl_remakeConstraints(bar, [&](VLConstraintMaker& make) {
      make.leading().equalTo(header).offset(inset);
      make.trailing().equalTo(header).offset(-inset);
      make.bottom().equalTo(header);
      make.height().equalTo(40);
    });
  }
  std::vector<NSRect> frames() const { return {header->frame(), bar->frame(), label->frame(), list->frame()}; }
};

// Each change is laid out on one page as it comes, and on a twin page only
// once at the end, as a first layout: both show the same, and the page laid
// out as it went solved only the views the change reached.
TEST(ConstraintLayoutTest, SolvesAgainOnlyWhatAChangeReachesAndMatchesAFreshLayout) {
  struct Step {
    const char* name;
    std::function<void(Page&)> change;
    std::size_t solved;
  };
  const std::vector<Step> steps = {
      {"nothing", [](Page&) {}, 0},
      {"the bar's inset: the bar, the label on it, the list beside it", [](Page& p) { p.placeBar(20); }, 3},
      {"the label's text: its own size", [](Page& p) { p.label->setStringValue("A longer name"); }, 1},
      {"a frame set by hand on a constrained view",
       [](Page& p) {
         p.list->setFrame({{1, 2}, {3, 4}});
       },
       1},
      {"the root's size: everything",
       [](Page& p) {
         p.root->setFrameSize({640, 480});
       },
       4},
  };
  Page page;
  auto first = vl_layoutConstraints(page.root);
  EXPECT_TRUE(first.settled);
  EXPECT_EQ(first.viewsSolved, 4u);
  // The list's frame made its content wider: a second pass, with nothing
  // to solve, then no change.
  EXPECT_EQ(first.passes, 2);
  EXPECT_EQ(page.list->frame(), (NSRect{{12, 100}, {376, 190}}));
  EXPECT_EQ(page.content->frame().size.width, 10 + 376);

  std::vector<std::function<void(Page&)>> done;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(page);
    done.push_back(step.change);
    auto result = vl_layoutConstraints(page.root);
    EXPECT_TRUE(result.settled);
    EXPECT_EQ(result.viewsSolved, step.solved);
    EXPECT_EQ(vl_layoutConstraints(page.root).passes, 0);

    Page twin;
    for (const auto& change : done) change(twin);
    vl_layoutConstraints(twin.root);
    EXPECT_EQ(twin.frames(), page.frames());
  }
}

// A box as tall as its content, through the content's own bottom constraint
// (solved backwards, into the box): a later change of the content moves the
// box's bottom, and a sibling under the box follows, as a fresh layout has it.
TEST(ConstraintLayoutTest, AContainerSolvedBackwardsFollowsItsContentOnTheNextLayout) {
  struct Column {
    std::shared_ptr<NSView> root = std::make_shared<NSView>(NSRect{{0, 0}, {300, 400}});
    std::shared_ptr<NSView> box = std::make_shared<NSView>();
    std::shared_ptr<NSView> content = std::make_shared<NSView>();
    std::shared_ptr<NSView> below = std::make_shared<NSView>();
    explicit Column(double height) {
      root->addSubview(box);
      box->addSubview(content);
      root->addSubview(below);
      vl_makeConstraints(box, [&](VLConstraintMaker& make) {
        make.top().equalTo(root).offset(10);
        make.leading().equalTo(root);
        make.trailing().equalTo(root);
      });
      setContentHeight(height);
      vl_makeConstraints(below, [&](VLConstraintMaker& make) {
        make.top().equalTo(box, A::Bottom).offset(4);
        make.leading().equalTo(root);
        make.width().equalTo(50);
        make.height().equalTo(20);
      });
    }
    void setContentHeight(double height) {
      vl_remakeConstraints(content, [&](VLConstraintMaker& make) {
        make.top().equalTo(box).offset(8);
        make.leading().equalTo(box);
        make.trailing().equalTo(box);
        make.height().equalTo(height);
        make.bottom().equalTo(box).offset(-8);
      });
    }
  };
  Column column(30);
  vl_layoutConstraints(column.root);
  EXPECT_EQ(column.box->frame(), (NSRect{{0, 10}, {300, 46}}));
  column.setContentHeight(60);
  vl_layoutConstraints(column.root);
  Column fresh(60);
  vl_layoutConstraints(fresh.root);
  EXPECT_EQ(column.box->frame(), (NSRect{{0, 10}, {300, 76}}));
  EXPECT_EQ(column.box->frame(), fresh.box->frame());
  EXPECT_EQ(column.below->frame(), fresh.below->frame());
  EXPECT_EQ(column.below->frame().origin.y, 90);
}

// A view whose resize code widens a sibling that its own width follows:
// every pass changes what the next one reads.
class WideningView : public NSView {
 public:
  std::weak_ptr<NSView> partner;

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    if (auto p = partner.lock()) p->setFrameSize({frame().size.width + 1, p->frame().size.height});
  }
};

TEST(ConstraintLayoutTest, ACycleStopsAtTheBoundAndIsLoggedOnce) {
  TaskEnvironment env;
  auto root = std::make_shared<NSView>(NSRect{{0, 0}, {400, 300}});
  auto guide = std::make_shared<NSView>(NSRect{{0, 0}, {100, 10}});
  auto widening = std::make_shared<WideningView>();
  widening->partner = guide;
  root->addSubview(guide);
  root->addSubview(widening);
  vl_makeConstraints(widening, [&](VLConstraintMaker& make) {
    make.leading().equalTo(root);
    make.top().equalTo(guide, A::Bottom);
    make.width().equalTo(guide);
    make.height().equalTo(20);
  });
  const char* line = "[VLConstraintMaker] Constraint cycle: layout did not settle after 8 passes";
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    auto result = vl_layoutConstraints(root);
    EXPECT_FALSE(result.settled);
    EXPECT_EQ(result.passes, kVLLayoutMaxPasses);
  }
  EXPECT_EQ(env.logCount(line), 1u);
  EXPECT_EQ(widening->frame().size.width, 100 + 2 * kVLLayoutMaxPasses - 1);

  // Broken, the cycle settles; a later one is logged again.
  widening->partner.reset();
  EXPECT_TRUE(vl_layoutConstraints(root).settled);
  EXPECT_EQ(widening->frame().size.width, guide->frame().size.width);
  widening->partner = guide;
  guide->setFrameSize({50, 10});
  EXPECT_FALSE(vl_layoutConstraints(root).settled);
  EXPECT_EQ(env.logCount(line), 2u);
}
}  // namespace

// A label pinned by its top takes its height from its text; a view hanging
// from the label's bottom down to the root's takes the height between them,
// not the weaker height it would like.
TEST(ConstraintLayoutTest, AViewBelowALabelSizedFromItsTextIsPlacedByTheRequiredEdges) {
  auto root = std::make_shared<NSView>(NSRect{{0, 0}, {300, 200}});
  auto label = NSTextField::labelWithString("Title");
  auto below = std::make_shared<NSView>();
  root->addSubview(label);
  root->addSubview(below);
  vl_makeConstraints(label, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(25);
    make.left().equalTo(root).offset(10);
  });
  vl_makeConstraints(below, [&](VLConstraintMaker& make) {
    make.height().equalTo(30).priorityMedium();
    make.top().equalTo(label, A::Bottom).offset(8);
    make.bottom().equalTo(root).offset(-10);
    make.left().equalTo(label);
    make.width().equalTo(40);
  });
  EXPECT_TRUE(vl_layoutConstraints(root).settled);
  double labelBottom = 25 + label->intrinsicContentSize().height;
  EXPECT_EQ(label->frame().origin.y, 25);
  EXPECT_EQ(below->frame(), (NSRect{{10, labelBottom + 8}, {40, 200 - 10 - labelBottom - 8}}));
}

// A view tied to one outside the root has no whole frame after a layout: it
// is listed, and the tree prints it unsolved rather than the frame it kept.
// A solved view and a view placed by its frame are not; before the root's
// first layout nothing is.
TEST(ConstraintLayoutTest, ViewsLeftUnsolvedAreTheConstraintPlacedOnesWithoutAWholeFrame) {
  auto outside = std::make_shared<NSView>(NSRect{{0, 0}, {50, 50}});
  auto root = std::make_shared<NSView>(NSRect{{0, 0}, {200, 100}});
  auto solved = std::make_shared<NSView>();
  auto tied = std::make_shared<NSView>(NSRect{{1, 2}, {3, 4}});
  auto framed = std::make_shared<NSView>(NSRect{{5, 5}, {10, 10}});
  for (const auto& view : {solved, tied, framed}) root->addSubview(view);
  vl_makeConstraints(solved, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.leading().equalTo(root);
    make.width().equalTo(20);
    make.height().equalTo(30);
  });
  vl_makeConstraints(tied, [&](VLConstraintMaker& make) {
    make.top().equalTo(outside, A::Bottom);
    make.leading().equalTo(solved, A::Trailing);
    make.width().equalTo(20);
    make.height().equalTo(20);
  });
  EXPECT_TRUE(vl_viewsLeftUnsolved(root).empty());

  vl_layoutConstraints(root);
  EXPECT_EQ(vl_viewsLeftUnsolved(root), (std::vector<std::shared_ptr<NSView>>{tied}));
  auto unsolved = vl_viewsLeftUnsolved(root);
  EXPECT_EQ(root->describeTree([&](const NSView& view) {
    for (const auto& v : unsolved)
      if (v.get() == &view) return true;
    return false;
  }),
            "NSView (0, 0, 200, 100)\n"
            "  NSView (0, 0, 20, 30)\n"
            "  NSView (unsolved)\n"
            "  NSView (5, 5, 10, 10)\n");
}
