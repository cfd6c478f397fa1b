// vl_layoutConstraints: solves the recorded constraints under a root, again
// only where something changed since the root's last layout.
#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLConstraintMaker.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;

// One axis of a view in the root's coordinates.
struct Axis {
  std::optional<double> min, max, center, size;
  bool complete() const { return min && size; }
  // Fills the rest once two of the four are known.
  bool derive() {
    bool before = complete();
    if (!size && min && max) size = *max - *min;
    if (!size && center && min) size = 2 * (*center - *min);
    if (!size && center && max) size = 2 * (*max - *center);
    if (size && !min && max) min = *max - *size;
    if (size && !min && center) min = *center - *size / 2;
    if (min && size) {
      max = *min + *size;
      center = *min + *size / 2;
    }
    return complete() != before;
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
  if (auto* field = dynamic_cast<const NSTextField*>(&view)) return field->intrinsicContentSize();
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

 private:
  void walk(const std::shared_ptr<NSView>& view, std::int32_t parent);
  void resolve();
  // Marks the views to solve again; NO when nothing changed.
  bool findChanges();
  bool constraintsChanged();
  void solve();
  void solveEqualities();
  void applyBounds();
  void apply();
  void remember();
  Box& sourceBox(std::int32_t index);
  bool moved(std::int32_t index) const;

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
  std::vector<NSRect> framesAfter_;
  bool cycleLogged_ = false;

  // This pass.
  std::uint64_t current_ = 0;
  std::vector<Node> next_;
  std::vector<std::shared_ptr<NSView>> held_;  // per node: set for the views constraints place
  std::vector<const NSLayoutConstraint*> found_;
  std::vector<Rel> nextRels_;
  std::vector<Box> nextSolved_, nextPlaced_;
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
    // Only active equalities and "at most" bounds are solved.
    if (!c->isActive() || c->relation == Relation::GreaterOrEqual || c->firstAttribute == Attribute::None) continue;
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

void ConstraintLayout::solveEqualities() {
  // Each sweep that makes progress fills at least one of a view's eight
  // values, which bounds the sweeps.
  const std::size_t bound = 8 * solvedCount_ + 2;
  for (std::size_t sweep = 0; sweep < bound; ++sweep) {
    bool progress = false;
    for (const Rel& rel : nextRels_) {
      if (rel.relation != Relation::Equal || !affected_[static_cast<std::size_t>(rel.first)]) continue;
      auto& target = slot(nextSolved_[static_cast<std::size_t>(rel.first)], rel.firstAttribute);
      if (target) continue;
      std::optional<double> value;
      if (rel.second >= 0) {
        if (auto source = slot(sourceBox(rel.second), rel.secondAttribute))
          value = *source * rel.multiplier + rel.constant;
      } else if (rel.second == kNoView &&
                 (rel.firstAttribute == Attribute::Width || rel.firstAttribute == Attribute::Height)) {
        value = rel.constant;
      }
      if (value) {
        target = value;
        progress = true;
      }
    }
    for (std::size_t i = 0; i < next_.size(); ++i)
      if (affected_[i]) progress |= nextSolved_[i].x.derive() | nextSolved_[i].y.derive();
    if (!progress) return;
  }
}

void ConstraintLayout::applyBounds() {
  for (const Rel& rel : nextRels_) {
    if (rel.relation != Relation::LessOrEqual || rel.second < 0 || !affected_[static_cast<std::size_t>(rel.first)])
      continue;
    auto& box = nextPlaced_[static_cast<std::size_t>(rel.first)];
    const auto second = static_cast<std::size_t>(rel.second);
    auto bound = slot(next_[second].framed ? sourceBox(rel.second) : nextPlaced_[second], rel.secondAttribute);
    auto& value = slot(box, rel.firstAttribute);
    if (!bound || !value || *value <= *bound * rel.multiplier + rel.constant) continue;
    Axis& axis = horizontal(rel.firstAttribute) ? box.x : box.y;
    double limit = *bound * rel.multiplier + rel.constant;
    if (&value == &axis.max && axis.min)
      axis.size = limit - *axis.min;
    else if (&value == &axis.size)
      axis.size = limit;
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
      if (affected_[first] || rel.second < 0 || !moved(rel.second)) continue;
      affected_[first] = 1;
      grew = true;
    }
  }
  // The rest keep what the last layout found.
  nextSolved_.assign(count, Box{});
  nextPlaced_.assign(count, Box{});
  solvedCount_ = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (next_[i].framed) continue;
    if (affected_[i]) {
      ++solvedCount_;
    } else if (next_[i].previous != kNoView) {
      nextSolved_[i] = solved_[static_cast<std::size_t>(next_[i].previous)];
      nextPlaced_[i] = placed_[static_cast<std::size_t>(next_[i].previous)];
    }
  }
  solveEqualities();
  // A view pinned on one side only takes its own size.
  for (std::size_t i = 0; i < count; ++i) {
    if (!affected_[i] || !next_[i].intrinsic) continue;
    Box& box = nextSolved_[i];
    if (!box.x.complete() && !box.x.size) box.x.size = next_[i].intrinsic->width;
    if (!box.y.complete() && !box.y.size) box.y.size = next_[i].intrinsic->height;
  }
  solveEqualities();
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

// The root's layout record, kept with the root.
const int kLayoutKey = 0;
}  // namespace

VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root) {
  if (!root) return {};
  std::shared_ptr<ConstraintLayout> layout;
  if (const auto* held = root->associatedValue(&kLayoutKey))
    layout = std::any_cast<std::shared_ptr<ConstraintLayout>>(*held);
  if (!layout) {
    layout = std::make_shared<ConstraintLayout>();
    root->setAssociatedValue(&kLayoutKey, layout);
  }
  return layout->run(root);
}
