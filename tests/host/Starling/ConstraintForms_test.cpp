#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSButton.h"
#include "Starling/PVLBannerView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintDescription.h"
#include "Starling/VLConstraintMaker.h"

namespace {
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;

std::shared_ptr<VLBaseView> root() { return std::make_shared<VLBaseView>(NSRect{{0, 0}, {600, 800}}); }

template <class V>
std::shared_ptr<V> add(const std::shared_ptr<NSView>& parent, std::shared_ptr<V> view) {
  parent->addSubview(view);
  return view;
}

std::vector<std::string> described(const NSView& view, const std::shared_ptr<NSView>& page) {
  std::vector<std::string> out;
  for (const auto& c : vl_constraintsOf(view))
    out.push_back(vl_describeConstraint(c, [&](const NSView* v) { return v == page.get() ? "page" : "other"; }));
  return out;
}

// A container whose height follows its content: equalities run backwards
// to the container's edge, an optional one only fills what the required
// ones left open, and sizes taken from content respect their "at least".
TEST(ConstraintFormsTest, ContainersFollowTheirContentAndOptionalsGiveWay) {
  auto page = root();
  auto box = add(page, std::make_shared<VLBaseView>());
  auto inner = add<NSView>(box, std::make_shared<NSButton>());
  auto banner = add(box, std::make_shared<PVLBannerView>(PVLBannerView::Content{"body"}));
  banner->setPreferredMaxLayoutWidth(300);
  auto after = add(page, std::make_shared<VLBaseView>());
  vl_makeConstraints(box, [&](Make& m) {
    m.leading().equalTo(page, A::Leading);
    m.trailing().equalTo(page, A::Trailing);
    m.top().equalTo(page, A::Top).offset(10);
    m.height().greaterThanOrEqualTo(24);
  });
  vl_makeConstraints(inner, [&](Make& m) {
    m.top().equalTo(box, A::Top).offset(5);
    m.left().equalTo(box, A::Left).offset(40);
    m.width().greaterThanOrEqualTo(256);
    m.height().equalTo(30);
    m.bottom().equalTo(box, A::Bottom);
  });
  // Below the required bottom of `inner`, the banner's own bottom gives way.
  vl_makeConstraints(banner, [&](Make& m) {
    m.top().equalTo(inner, A::Bottom).offset(8);
    m.left().equalTo(box, A::Left);
    m.bottom().equalTo(box, A::Bottom).priorityMedium();
  });
  vl_makeConstraints(after, [&](Make& m) {
    m.top().equalTo(box, A::Bottom).offset(16);
    m.leading().equalTo(page, A::Leading);
    m.width().equalTo(10);
    m.height().equalTo(10);
  });
  vl_layoutConstraints(page);
  EXPECT_EQ(box->frame(), (NSRect{{0, 10}, {600, 35}}));
  EXPECT_EQ(inner->frame(), (NSRect{{40, 5}, {256, 30}}));
  EXPECT_EQ(banner->frame().origin, (NSPoint{0, 43}));
  EXPECT_EQ(banner->frame().size, banner->intrinsicContentSize());
  EXPECT_EQ(after->frame().origin.y, 61);
  EXPECT_EQ(described(*banner, page),
            (std::vector<std::string>{"top = other.bottom + 8", "left = other.left", "bottom = other.bottom @500"}));
  EXPECT_EQ(described(*box, page), (std::vector<std::string>{"leading = page.leading", "trailing = page.trailing",
                                                             "top = page.top + 10", "height >= 24"}));
}

// A required "at least" size grows the view from its top; one below the
// required priority leaves it as its content made it.
TEST(ConstraintFormsTest, AtLeastHeightGrowsUnlessOptional) {
  for (double priority : {NSLayoutConstraint::kRequired, 999.0}) {
    auto page = root();
    auto box = add(page, std::make_shared<VLBaseView>());
    auto line = add(box, std::make_shared<VLBaseView>());
    vl_makeConstraints(box, [&](Make& m) {
      m.leading().equalTo(page, A::Leading);
      m.width().equalTo(100);
      m.top().equalTo(page, A::Top).offset(20);
      m.height().greaterThanOrEqualTo(24).priority(priority);
    });
    vl_makeConstraints(line, [&](Make& m) {
      m.top().equalTo(box, A::Top).offset(12);
      m.left().equalTo(box, A::Left);
      m.width().equalTo(10);
      m.height().equalTo(1);
      m.bottom().equalTo(box, A::Bottom);
    });
    vl_layoutConstraints(page);
    EXPECT_EQ(box->frame(), (NSRect{{0, 20}, {100, priority < 1000 ? 13.0 : 24.0}})) << priority;
  }
}

// Removing a view takes the constraints that name it from its ancestors,
// and re-making replaces a view's set rather than adding to it.
TEST(ConstraintFormsTest, RemovalAndRemakeLeaveOneSet) {
  auto page = root();
  auto a = add(page, std::make_shared<VLBaseView>());
  auto b = add(page, std::make_shared<VLBaseView>());
  for (int i = 0; i < 3; ++i)
    vl_remakeConstraints(b, [&](Make& m) {
      m.top().equalTo(a, A::Bottom).offset(i);
      m.width().lessThanOrEqualTo(180);
    });
  EXPECT_EQ(described(*b, page), (std::vector<std::string>{"top = other.bottom + 2", "width <= 180"}));
  a->removeFromSuperview();
  EXPECT_EQ(described(*b, page), (std::vector<std::string>{"width <= 180"}));
}

}  // namespace
