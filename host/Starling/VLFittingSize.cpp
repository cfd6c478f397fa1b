#include <algorithm>
#include <memory>

#include "AppKit/NSView.h"
#include "Starling/VLConstraintMaker.h"

// NSView's fittingSize, answered by this kit's layout: the subtree laid out,
// the view is as large as its constrained subviews reach, with the gaps its
// trailing and bottom constraints keep to them; hidden ones add nothing.
// Y counts from the top.
namespace {
using Attribute = NSLayoutConstraint::Attribute;

bool isRight(Attribute a) { return a == Attribute::Right || a == Attribute::Trailing; }
bool isBottom(Attribute a) { return a == Attribute::Bottom; }

// The gap the root keeps after the subview along an edge, 0 when none is named.
template <class Edge>
double gapAfter(const NSView& root, const NSView* sub, Edge edge) {
  double gap = 0;
  for (const auto& c : root.constraints()) {
    if (!c.isActive() || !edge(c.firstAttribute) || !edge(c.secondAttribute)) continue;
    auto first = c.firstItem.lock();
    auto second = c.secondItem.lock();
    if (first.get() == sub && second.get() == &root) gap = std::max(gap, -c.constant);
    if (first.get() == &root && second.get() == sub) gap = std::max(gap, c.constant);
  }
  return gap;
}

NSSize fittingSizeOf(const NSView& view) {
  auto held = std::const_pointer_cast<NSObject>(view.weak_from_this().lock());
  auto root = std::dynamic_pointer_cast<NSView>(held);
  if (!root) return view.frame().size;
  vl_layoutConstraints(root);
  bool constrained = false;
  NSSize size{0, 0};
  for (const auto& sub : root->subviews()) {
    if (sub->translatesAutoresizingMaskIntoConstraints()) continue;
    constrained = true;
    // A hidden view reaches nothing: the column closes up over it.
    if (sub->isHidden()) continue;
    NSRect f = sub->frame();
    size.width = std::max(size.width, f.maxX() + gapAfter(*root, sub.get(), isRight));
    size.height = std::max(size.height, f.maxY() + gapAfter(*root, sub.get(), isBottom));
  }
  return constrained ? size : view.frame().size;
}

struct FittingSizeInstaller {
  FittingSizeInstaller() { NSView::setFittingSizeProvider(&fittingSizeOf); }
} gInstaller;
}  // namespace
