// Solving the changed views: equalities forwards and backwards, optional
// ones after the required, then the "at least" and "at most" bounds, and
// setting the frames found.
#include <algorithm>

#include "Starling/VLConstraintLayout+Internal.h"

namespace vl_constraint_layout {

Box& ConstraintLayout::sourceBox(std::int32_t index) {
  const auto at = static_cast<std::size_t>(index);
  const Node& node = next_[at];
  if (!node.framed || framedDone_[at]) return nextSolved_[at];
  if (node.parent == kNoView) {
    nextSolved_[at] = knownBox({{0, 0}, node.frame.size});
    framedDone_[at] = 1;
  } else if (const Box& pb = sourceBox(node.parent); pb.complete()) {
    nextSolved_[at] = knownBox({{*pb.x.min + node.frame.origin.x, *pb.y.min + node.frame.origin.y}, node.frame.size});
    framedDone_[at] = 1;
  }
  return nextSolved_[at];
}

// first.attr = second.attr * multiplier + constant, solved for whichever
// side is open: backwards, a container's edge follows its content's. Only a
// view solved in this pass is written.
bool ConstraintLayout::solveEquality(const Rel& rel) {
  const auto first = static_cast<std::size_t>(rel.first);
  const bool firstOpen = affected_[first];
  const bool secondOpen = rel.second >= 0 && !next_[static_cast<std::size_t>(rel.second)].framed &&
                          affected_[static_cast<std::size_t>(rel.second)];
  if (!firstOpen && !secondOpen) return false;
  auto& target = slot(nextSolved_[first], rel.firstAttribute);
  if (rel.second < 0) {
    if (!firstOpen || target || rel.second != kNoView ||
        (rel.firstAttribute != Attribute::Width && rel.firstAttribute != Attribute::Height))
      return false;
    target = rel.constant;
    return true;
  }
  auto& source = slot(sourceBox(rel.second), rel.secondAttribute);
  if (firstOpen && !target && source) {
    target = *source * rel.multiplier + rel.constant;
    return true;
  }
  if (secondOpen && target && !source && rel.multiplier != 0) {
    source = (*target - rel.constant) / rel.multiplier;
    nextBackFilled_[static_cast<std::size_t>(rel.second)] = 1;
    return true;
  }
  return false;
}

void ConstraintLayout::solveEqualities(bool withOptional) {
  // Each sweep that makes progress fills at least one of a view's eight
  // values, which bounds the sweeps.
  const std::size_t bound = 8 * solvedCount_ + 2;
  for (std::size_t sweep = 0; sweep < bound; ++sweep) {
    bool progress = false;
    for (const Rel& rel : nextRels_)
      if (rel.relation == Relation::Equal && (withOptional || rel.required)) progress |= solveEquality(rel);
    for (std::size_t i = 0; i < next_.size(); ++i)
      if (affected_[i]) {
        // Both axes derive, whichever makes progress.
        const bool x = nextSolved_[i].x.derive();
        const bool y = nextSolved_[i].y.derive();
        progress |= x || y;
      }
    if (!progress) return;
  }
}

// An intrinsic size held within the view's required "at least" and "at most" constant sizes.
double ConstraintLayout::boundedSize(double size, std::size_t view, Attribute attribute) const {
  for (const Rel& rel : nextRels_) {
    if (static_cast<std::size_t>(rel.first) != view || rel.firstAttribute != attribute || !rel.required ||
        rel.second != kNoView)
      continue;
    if (rel.relation == Relation::GreaterOrEqual && size < rel.constant) size = rel.constant;
    if (rel.relation == Relation::LessOrEqual && size > rel.constant) size = rel.constant;
  }
  return size;
}

// The limit a bound sets, from its second view as placed so far or its constant size.
std::optional<double> ConstraintLayout::boundOf(const Rel& rel) {
  if (rel.second >= 0) {
    const auto second = static_cast<std::size_t>(rel.second);
    auto b = slot(next_[second].framed ? sourceBox(rel.second) : nextPlaced_[second], rel.secondAttribute);
    if (!b) return std::nullopt;
    return *b * rel.multiplier + rel.constant;
  }
  if (rel.second == kNoView && (rel.firstAttribute == Attribute::Width || rel.firstAttribute == Attribute::Height))
    return rel.constant;
  return std::nullopt;
}

// A required "at least" bound: a size grows from its leading or top edge, a
// leading or top edge moves in and shortens the view.
void ConstraintLayout::applyAtLeast(const Rel& rel) {
  auto limit = boundOf(rel);
  auto& box = nextPlaced_[static_cast<std::size_t>(rel.first)];
  Axis& axis = horizontal(rel.firstAttribute) ? box.x : box.y;
  auto& value = slot(box, rel.firstAttribute);
  if (!limit || !value || !axis.min || !axis.size || *value >= *limit) return;
  if (&value == &axis.size) {
    axis.size = *limit;
  } else if (&value == &axis.min) {
    axis.size = *axis.min + *axis.size - *limit;
    axis.min = *limit;
  } else {
    return;
  }
  axis.max = *axis.min + *axis.size;
  axis.center = *axis.min + *axis.size / 2;
}

// A view held at its centre on the axis keeps it when a bound resizes it.
bool ConstraintLayout::placedByCentre(std::int32_t view, bool onX) const {
  const Attribute centre = onX ? Attribute::CenterX : Attribute::CenterY;
  for (const Rel& rel : nextRels_)
    if (rel.first == view && rel.required && rel.relation == Relation::Equal && rel.firstAttribute == centre)
      return true;
  return false;
}

void ConstraintLayout::applyBounds() {
  for (const Rel& rel : nextRels_)
    if (rel.relation == Relation::GreaterOrEqual && rel.required && affected_[static_cast<std::size_t>(rel.first)])
      applyAtLeast(rel);
  // Bounds after the equalities: an "at most" value above its limit, or an
  // "at least" one below it, moves the constrained side (or the size) to it.
  for (const Rel& rel : nextRels_) {
    if (rel.relation == Relation::Equal || !rel.required || !affected_[static_cast<std::size_t>(rel.first)]) continue;
    auto& box = nextPlaced_[static_cast<std::size_t>(rel.first)];
    auto bound = boundOf(rel);
    auto& value = slot(box, rel.firstAttribute);
    if (!bound || !value) continue;
    const bool atMost = rel.relation == Relation::LessOrEqual;
    if (atMost ? *value <= *bound : *value >= *bound) continue;
    Axis& axis = horizontal(rel.firstAttribute) ? box.x : box.y;
    const double limit = *bound;
    if (&value == &axis.max && axis.min)
      axis.size = limit - *axis.min;
    else if (&value == &axis.size && placedByCentre(rel.first, horizontal(rel.firstAttribute)))
      axis.size = limit, axis.min = *axis.center - limit / 2;
    else if (&value == &axis.size)
      axis.size = limit;
    else if (&value == &axis.min && axis.max && !atMost)
      axis.min = limit, axis.size = *axis.max - limit;
    else
      continue;
    axis.max = *axis.min + *axis.size;
    axis.center = *axis.min + *axis.size / 2;
  }
}

void ConstraintLayout::solve() {
  const std::size_t count = next_.size();
  affected_.assign(count, 0);
  framedDone_.assign(count, 0);
  // Views that changed, then what reads them, until nothing more is reached.
  for (std::size_t i = 0; i < count; ++i)
    if (seed_[i] && !next_[i].framed) affected_[i] = 1;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Rel& rel : nextRels_) {
      const auto first = static_cast<std::size_t>(rel.first);
      if (rel.second < 0) continue;
      if (!affected_[first] && moved(rel.second)) {
        affected_[first] = 1;
        grew = true;
      }
      // An equality may be solved backwards, into a second view that was
      // left open or filled that way last time.
      const auto second = static_cast<std::size_t>(rel.second);
      if (affected_[first] && rel.relation == Relation::Equal && !next_[second].framed && !affected_[second] &&
          mayBeBackFilled(second)) {
        affected_[second] = 1;
        grew = true;
      }
    }
  }
  // The rest keep what the last layout found.
  nextSolved_.assign(count, Box{});
  nextBackFilled_.assign(count, 0);
  nextPlaced_.assign(count, Box{});
  solvedCount_ = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (next_[i].framed) continue;
    if (affected_[i]) {
      ++solvedCount_;
    } else if (next_[i].previous != kNoView) {
      nextSolved_[i] = solved_[static_cast<std::size_t>(next_[i].previous)];
      nextBackFilled_[i] = backFilled_[static_cast<std::size_t>(next_[i].previous)];
      nextPlaced_[i] = placed_[static_cast<std::size_t>(next_[i].previous)];
    }
  }
  // The optional equalities come in once the required ones and the
  // intrinsic sizes have placed what they can.
  solveEqualities(false);
  // A view pinned on one side only takes its own size.
  for (std::size_t i = 0; i < count; ++i) {
    if (!affected_[i] || !next_[i].intrinsic) continue;
    Box& box = nextSolved_[i];
    if (!box.x.complete() && !box.x.size) box.x.size = boundedSize(next_[i].intrinsic->width, i, Attribute::Width);
    if (!box.y.complete() && !box.y.size) box.y.size = boundedSize(next_[i].intrinsic->height, i, Attribute::Height);
  }
  solveEqualities(false);
  solveEqualities(true);
  for (std::size_t i = 0; i < count; ++i)
    if (affected_[i]) nextPlaced_[i] = nextSolved_[i];
  applyBounds();
}

void ConstraintLayout::apply() {
  // Parents before children, as the walk went.
  for (std::size_t i = 0; i < next_.size(); ++i) {
    const Node& node = next_[i];
    if (node.framed) continue;
    const Box& box = nextPlaced_[i];
    const auto parent = static_cast<std::size_t>(node.parent);
    const Box& pb = next_[parent].framed ? sourceBox(node.parent) : nextPlaced_[parent];
    if (!box.complete() || !pb.complete()) continue;
    NSRect frame{{*box.x.min - *pb.x.min, *box.y.min - *pb.y.min}, {*box.x.size, *box.y.size}};
    const auto& view = held_[i];
    if (view->frame() != frame) view->setFrame(frame);
  }
}

}  // namespace vl_constraint_layout
