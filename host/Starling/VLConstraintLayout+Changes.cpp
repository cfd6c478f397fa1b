// What changed under a root since its last layout: the walk, the
// constraints read as relations, the views to solve again, and what a root
// remembers for the next call.
#include "AppKit/NSButton.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTextField.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintLayout+Internal.h"

namespace vl_constraint_layout {
namespace {
std::optional<NSSize> intrinsicSize(const NSView& view) {
  if (auto* button = dynamic_cast<const NSButton*>(&view)) return button->intrinsicContentSize();
  if (auto* badge = dynamic_cast<const PVLTextBadge*>(&view)) return badge->intrinsicContentSize();
  if (auto* banner = dynamic_cast<const PVLBannerView*>(&view)) return banner->intrinsicContentSize();
  if (auto* field = dynamic_cast<const NSTextField*>(&view)) return field->intrinsicContentSize();
  if (auto* control = dynamic_cast<const NSControl*>(&view)) return control->fixedIntrinsicSize();
  if (auto* spinner = dynamic_cast<const NSProgressIndicator*>(&view)) return spinner->intrinsicContentSize();
  if (auto* base = dynamic_cast<const VLBaseView*>(&view)) return base->layoutFittingSize();
  return std::nullopt;
}

}  // namespace

void ConstraintLayout::walk(const std::shared_ptr<NSView>& view, std::int32_t parent) {
  auto index = static_cast<std::int32_t>(next_.size());
  auto& mark = view->layoutMark();
  Node node;
  node.parent = parent;
  node.previous = pass_ != 0 && mark.pass == pass_ ? static_cast<std::int32_t>(mark.index) : kNoView;
  // The root is always known; a constraint never places it.
  node.framed = parent == kNoView || view->translatesAutoresizingMaskIntoConstraints();
  node.frame = view->frame();
  if (!node.framed) node.intrinsic = intrinsicSize(*view);
  mark = {current_, static_cast<std::uint32_t>(index)};
  held_.push_back(node.framed ? nullptr : view);
  next_.push_back(node);
  for (const auto& c : view->constraints()) found_.push_back(&c);
  for (const auto& sub : view->subviews()) walk(sub, index);
}

void ConstraintLayout::resolve() {
  nextRels_.clear();
  auto indexOf = [&](const std::shared_ptr<NSView>& view) {
    if (!view) return kNoView;
    const auto& mark = view->layoutMark();
    return mark.pass == current_ ? static_cast<std::int32_t>(mark.index) : kOutside;
  };
  for (const auto* c : found_) {
    if (!c->isActive() || c->firstAttribute == Attribute::None) continue;
    auto first = indexOf(c->firstItem.lock());
    if (first < 0 || next_[static_cast<std::size_t>(first)].framed) continue;
    Rel rel;
    rel.first = first;
    rel.second = indexOf(c->secondItem.lock());
    rel.firstAttribute = c->firstAttribute;
    rel.secondAttribute = c->secondAttribute;
    rel.relation = c->relation;
    rel.multiplier = c->multiplier;
    rel.constant = c->constant;
    rel.required = c->priority >= NSLayoutConstraint::kRequired;
    nextRels_.push_back(rel);
  }
}

bool ConstraintLayout::constraintsChanged() {
  // A last layout's constraint with its views numbered as now.
  auto renumbered = [&](Rel rel) {
    rel.first = oldToNew_[static_cast<std::size_t>(rel.first)];
    if (rel.second >= 0) {
      auto now = oldToNew_[static_cast<std::size_t>(rel.second)];
      rel.second = now == kNoView ? kRemoved : now;
    }
    return rel;
  };
  if (rels_.size() == nextRels_.size()) {
    std::size_t i = 0;
    while (i < rels_.size() && renumbered(rels_[i]) == nextRels_[i]) ++i;
    if (i == rels_.size()) return false;
  }
  // Compare each view's own constraints, in order; a view whose list differs
  // is solved again.
  std::vector<Rel> before;
  before.reserve(rels_.size());
  for (const Rel& rel : rels_) before.push_back(renumbered(rel));
  auto byFirst = [](const Rel& a, const Rel& b) { return a.first < b.first; };
  std::vector<Rel> now = nextRels_;
  std::stable_sort(before.begin(), before.end(), byFirst);
  std::stable_sort(now.begin(), now.end(), byFirst);
  auto a = before.begin(), b = now.begin();
  while (a != before.end() || b != now.end()) {
    std::int32_t view = a == before.end() ? b->first : b == now.end() ? a->first : std::min(a->first, b->first);
    auto aEnd = std::find_if(a, before.end(), [&](const Rel& r) { return r.first != view; });
    auto bEnd = std::find_if(b, now.end(), [&](const Rel& r) { return r.first != view; });
    if (view >= 0 && !std::equal(a, aEnd, b, bEnd)) seed_[static_cast<std::size_t>(view)] = 1;
    a = aEnd;
    b = bEnd;
  }
  return true;
}

bool ConstraintLayout::findChanges() {
  const std::size_t count = next_.size();
  seed_.assign(count, 0);
  bool any = false;
  if (pass_ == 0) {
    std::fill(seed_.begin(), seed_.end(), 1);
    return true;
  }
  oldToNew_.assign(nodes_.size(), kNoView);
  for (std::size_t i = 0; i < count; ++i)
    if (next_[i].previous != kNoView)
      oldToNew_[static_cast<std::size_t>(next_[i].previous)] = static_cast<std::int32_t>(i);
  for (std::size_t i = 0; i < count; ++i) {
    const Node& node = next_[i];
    bool changed = node.previous == kNoView;
    if (!changed) {
      const auto prev = static_cast<std::size_t>(node.previous);
      const Node& old = nodes_[prev];
      std::int32_t parentBefore =
          node.parent == kNoView ? kNoView : next_[static_cast<std::size_t>(node.parent)].previous;
      changed = parentBefore != old.parent || node.framed != old.framed || node.frame != framesAfter_[prev] ||
                node.intrinsic != old.intrinsic;
    }
    if (changed) seed_[i] = 1;
    // Views in another order are renumbered, though nothing need be solved.
    any |= changed || node.previous != static_cast<std::int32_t>(i);
  }
  // A view gone from under the root changes what referred to it, which the
  // constraints' comparison finds.
  any |= constraintsChanged();
  any |= nodes_.size() != count;
  return any;
}

bool ConstraintLayout::moved(std::int32_t index) const {
  // A framed view sits where its parent is.
  for (auto i = index; i >= 0; i = next_[static_cast<std::size_t>(i)].parent) {
    const auto at = static_cast<std::size_t>(i);
    if (seed_[at] || affected_[at]) return true;
    if (!next_[at].framed) return false;
  }
  return false;
}

void ConstraintLayout::remember() {
  framesAfter_.resize(next_.size());
  // A framed view's frame as this pass read it: a change that setting the
  // frames made is for the next pass to solve.
  for (std::size_t i = 0; i < next_.size(); ++i) framesAfter_[i] = next_[i].framed ? next_[i].frame : held_[i]->frame();
  std::swap(nodes_, next_);
  std::swap(rels_, nextRels_);
  std::swap(solved_, nextSolved_);
  std::swap(backFilled_, nextBackFilled_);
  std::swap(placed_, nextPlaced_);
  pass_ = current_;
}

bool ConstraintLayout::unchangedSinceLast() const {
  if (pass_ == 0) return false;
  for (const auto& [flag, active] : flags_)
    if (*flag != active) return false;
  // Neither views nor constraints came or went, so the views are alive.
  for (const auto& [view, size] : intrinsics_)
    if (intrinsicSize(*view) != size) return false;
  return true;
}

void ConstraintLayout::rememberQuiet() {
  flags_.clear();
  for (const auto* c : found_)
    if (c->activeFlag) flags_.emplace_back(c->activeFlag.get(), *c->activeFlag);
  intrinsics_.clear();
  for (std::size_t i = 0; i < next_.size(); ++i)
    if (next_[i].intrinsic) intrinsics_.emplace_back(held_[i].get(), *next_[i].intrinsic);
  seen_ = NSView::takeLayoutMoment();
}

bool ConstraintLayout::mayBeBackFilled(std::size_t index) const {
  const auto previous = next_[index].previous;
  if (previous == kNoView) return true;
  const auto at = static_cast<std::size_t>(previous);
  return backFilled_[at] || !solved_[at].complete();
}

bool ConstraintLayout::knownInLast(std::int32_t index) const {
  // A framed view is known once the view it sits in is.
  for (auto i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
    const auto at = static_cast<std::size_t>(i);
    if (!nodes_[at].framed) return placed_[at].complete();
  }
  return true;
}

}  // namespace vl_constraint_layout
