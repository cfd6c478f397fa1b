// vl_layoutConstraints: solves the recorded constraints under a root, again
// only where something changed since the root's last layout.
#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"
#include "Merlin/VLLogger.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLConstraintMaker.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;

// One axis of a view in the root's coordinates.
struct Axis {
  std::optional<double> min, max, center, size;
  bool complete() const { return min && size; }
  int known() const { return !!min + !!max + !!center + !!size; }
  // Fills the rest once two of the four are known. Any newly known edge is
  // progress: a size set from outside completes the axis before its far edge
  // is known, and a view hanging from that edge waits for it.
  bool derive() {
    int before = known();
    if (!size && min && max) size = *max - *min;
    if (!size && center && min) size = 2 * (*center - *min);
    if (!size && center && max) size = 2 * (*max - *center);
    if (size && !min && max) min = *max - *size;
    if (size && !min && center) min = *center - *size / 2;
    if (min && size) {
      max = *min + *size;
      center = *min + *size / 2;
    }
    return known() != before;
  }
};

struct Box {
  Axis x, y;
  bool complete() const { return x.complete() && y.complete(); }
};

Box knownBox(NSRect r) {
  Box b;
  b.x = {r.origin.x, r.origin.x + r.size.width, r.origin.x + r.size.width / 2, r.size.width};
  b.y = {r.origin.y, r.origin.y + r.size.height, r.origin.y + r.size.height / 2, r.size.height};
  return b;
}

bool horizontal(Attribute a) {
  return a == Attribute::Left || a == Attribute::Right || a == Attribute::Leading || a == Attribute::Trailing ||
         a == Attribute::Width || a == Attribute::CenterX;
}

std::optional<double>& slot(Box& box, Attribute a) {
  Axis& axis = horizontal(a) ? box.x : box.y;
  switch (a) {
    case Attribute::Left:
    case Attribute::Leading:
    case Attribute::Top:
      return axis.min;
    case Attribute::Right:
    case Attribute::Trailing:
    case Attribute::Bottom:
      return axis.max;
    case Attribute::CenterX:
    case Attribute::CenterY:
      return axis.center;
    default:
      return axis.size;
  }
}

std::optional<NSSize> intrinsicSize(const NSView& view) {
  if (auto* button = dynamic_cast<const NSButton*>(&view)) return button->intrinsicContentSize();
  if (auto* badge = dynamic_cast<const PVLTextBadge*>(&view)) return badge->intrinsicContentSize();
  if (auto* banner = dynamic_cast<const PVLBannerView*>(&view)) return banner->intrinsicContentSize();
  if (auto* field = dynamic_cast<const NSTextField*>(&view)) return field->intrinsicContentSize();
  if (auto* control = dynamic_cast<const NSControl*>(&view)) return control->fixedIntrinsicSize();
  return std::nullopt;
}

constexpr std::int32_t kNoView = -1;   // a constant, or a second item that is gone
constexpr std::int32_t kOutside = -2;  // a second item that is not under the root
constexpr std::int32_t kRemoved = -3;  // (last layout) a view no longer under the root

// One view under the root, in walk order (the root first). Only the views
// whose frames a pass sets are held, for the pass (held_): what a root
// remembers keeps no view alive.
struct Node {
  std::int32_t parent = kNoView;
  std::int32_t previous = kNoView;  // its index in the last layout
  bool framed = true;               // placed by its frame, not by constraints
  NSRect frame;
  std::optional<NSSize> intrinsic;
};

// A constraint the solver reads, with its views as indices.
struct Rel {
  std::int32_t first = kNoView, second = kNoView;
  Attribute firstAttribute = Attribute::None, secondAttribute = Attribute::None;
  Relation relation = Relation::Equal;
  double multiplier = 1, constant = 0;
  bool required = true;
  bool operator==(const Rel&) const = default;
};

std::uint64_t nextPass() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// What a root remembers of its last layout, and the work space of a pass.
class ConstraintLayout {
 public:
  VLLayoutResult run(const std::shared_ptr<NSView>& root);
  // The constraints under root the last layout could not evaluate.
  void appendUnevaluated(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>& out) const;

 private:
  void walk(const std::shared_ptr<NSView>& view, std::int32_t parent);
  void resolve();
  // Marks the views to solve again; NO when nothing changed.
  bool findChanges();
  bool constraintsChanged();
  void solve();
  void solveEqualities(bool withOptional);
  bool solveEquality(const Rel& rel);
  double boundedSize(double size, std::size_t view, Attribute attribute) const;
  void applyAtLeast(const Rel& rel);
  void applyBounds();
  std::optional<double> boundOf(const Rel& rel);
  void apply();
  void remember();
  Box& sourceBox(std::int32_t index);
  bool moved(std::int32_t index) const;
  bool knownInLast(std::int32_t index) const;
  bool mayBeBackFilled(std::size_t index) const;

  bool unchangedSinceLast() const;
  void rememberQuiet();

  // The last layout.
  std::uint64_t pass_ = 0;
  // What a call reads to know nothing changed without a walk: the moment
  // after the last walk, every constraint's active flag and the intrinsic
  // sizes of the views constraints place.
  std::uint64_t seen_ = 0;
  std::vector<std::pair<const bool*, bool>> flags_;
  std::vector<std::pair<const NSView*, NSSize>> intrinsics_;
  std::vector<Node> nodes_;
  std::vector<Rel> rels_;
  std::vector<Box> solved_, placed_;  // before and after the "at most" bounds
  std::vector<char> backFilled_;      // given a value by an equality solved backwards
  std::vector<NSRect> framesAfter_;
  bool cycleLogged_ = false;

  // This pass.
  std::uint64_t current_ = 0;
  std::vector<Node> next_;
  std::vector<std::shared_ptr<NSView>> held_;  // per node: set for the views constraints place
  std::vector<const NSLayoutConstraint*> found_;
  std::vector<Rel> nextRels_;
  std::vector<Box> nextSolved_, nextPlaced_;
  std::vector<char> nextBackFilled_;
  std::vector<char> seed_, affected_, framedDone_;
  std::vector<std::int32_t> oldToNew_;
  std::size_t solvedCount_ = 0;
};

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
    if (next_[i].previous != kNoView) oldToNew_[static_cast<std::size_t>(next_[i].previous)] = static_cast<std::int32_t>(i);
  for (std::size_t i = 0; i < count; ++i) {
    const Node& node = next_[i];
    bool changed = node.previous == kNoView;
    if (!changed) {
      const auto prev = static_cast<std::size_t>(node.previous);
      const Node& old = nodes_[prev];
      std::int32_t parentBefore = node.parent == kNoView ? kNoView : next_[static_cast<std::size_t>(node.parent)].previous;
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
      if (affected_[i]) progress |= nextSolved_[i].x.derive() | nextSolved_[i].y.derive();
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

void ConstraintLayout::remember() {
  framesAfter_.resize(next_.size());
  // A framed view's frame as this pass read it: a change that setting the
  // frames made is for the next pass to solve.
  for (std::size_t i = 0; i < next_.size(); ++i)
    framesAfter_[i] = next_[i].framed ? next_[i].frame : held_[i]->frame();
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

VLLayoutResult ConstraintLayout::run(const std::shared_ptr<NSView>& root) {
  VLLayoutResult result;
  if (!root->layoutChangedAfter(seen_) && unchangedSinceLast()) return result;
  for (;;) {
    current_ = nextPass();
    next_.clear();
    held_.clear();
    found_.clear();
    walk(root, kNoView);
    resolve();
    bool changed = findChanges();
    if (!changed) {
      // The views kept their numbers; the walk's are the remembered ones.
      pass_ = current_;
      rememberQuiet();
      break;
    }
    if (result.passes == kVLLayoutMaxPasses) {
      // The next call starts over.
      result.settled = false;
      pass_ = 0;
      break;
    }
    ++result.passes;
    solve();
    result.viewsSolved += solvedCount_;
    apply();
    remember();
  }
  next_.clear();
  held_.clear();
  found_.clear();
  if (result.settled) {
    cycleLogged_ = false;
  } else if (!cycleLogged_) {
    cycleLogged_ = true;
    VLLogger::getLogger()->infoLog("[VLConstraintMaker] Constraint cycle: layout did not settle after " +
                                   std::to_string(kVLLayoutMaxPasses) + " passes");
  }
  return result;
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

void ConstraintLayout::appendUnevaluated(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>& out) const {
  auto indexOf = [&](const NSView& view) {
    const auto& mark = view.layoutMark();
    return pass_ != 0 && mark.pass == pass_ ? static_cast<std::int32_t>(mark.index) : kOutside;
  };
  auto visit = [&](const auto& self, const NSView& view) -> void {
    for (const auto& c : view.constraints()) {
      if (!c.isActive()) continue;
      auto first = c.firstItem.lock();
      if (!first || first->translatesAutoresizingMaskIntoConstraints()) continue;
      const auto index = indexOf(*first);
      bool placed = index >= 0 && knownInLast(index);
      bool sideKnown = true;
      if (auto second = c.secondItem.lock()) {
        const auto other = indexOf(*second);
        if (other < 0) {
          sideKnown = false;
        } else if (nodes_[static_cast<std::size_t>(other)].framed) {
          sideKnown = knownInLast(other);
        } else {
          auto box = placed_[static_cast<std::size_t>(other)];
          sideKnown = slot(box, c.secondAttribute).has_value();
        }
      }
      if (!placed || !sideKnown) out.push_back(c);
    }
    for (const auto& sub : view.subviews()) self(self, *sub);
  };
  visit(visit, *root);
}

// The root's layout record, kept with the root.
const int kLayoutKey = 0;
}  // namespace

VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root) { return vl_layoutConstraints(root, nullptr); }

VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>* unevaluated) {
  if (!root) return {};
  std::shared_ptr<ConstraintLayout> layout;
  if (const auto* held = root->associatedValue(&kLayoutKey))
    layout = std::any_cast<std::shared_ptr<ConstraintLayout>>(*held);
  if (!layout) {
    layout = std::make_shared<ConstraintLayout>();
    root->setAssociatedValue(&kLayoutKey, layout);
  }
  auto result = layout->run(root);
  if (unevaluated) layout->appendUnevaluated(root, *unevaluated);
  return result;
}
