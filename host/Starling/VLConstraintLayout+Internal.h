#pragma once

// The constraint solver behind vl_layoutConstraints, shared by its files:
// finding what changed since a root's last layout (+Changes), solving the
// changed views (+Solve) and the pass loop (VLConstraintMaker+Layout.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Starling/VLConstraintMaker.h"

namespace vl_constraint_layout {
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

inline Box knownBox(NSRect r) {
  Box b;
  b.x = {r.origin.x, r.origin.x + r.size.width, r.origin.x + r.size.width / 2, r.size.width};
  b.y = {r.origin.y, r.origin.y + r.size.height, r.origin.y + r.size.height / 2, r.size.height};
  return b;
}

inline bool horizontal(Attribute a) {
  return a == Attribute::Left || a == Attribute::Right || a == Attribute::Leading || a == Attribute::Trailing ||
         a == Attribute::Width || a == Attribute::CenterX;
}

inline std::optional<double>& slot(Box& box, Attribute a) {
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

inline constexpr std::int32_t kNoView = -1;   // a constant, or a second item that is gone
inline constexpr std::int32_t kOutside = -2;  // a second item that is not under the root
inline constexpr std::int32_t kRemoved = -3;  // (last layout) a view no longer under the root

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

// What a root remembers of its last layout, and the work space of a pass.
class ConstraintLayout {
 public:
  VLLayoutResult run(const std::shared_ptr<NSView>& root);
  // The constraints under root the last layout could not evaluate.
  void appendUnevaluated(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>& out) const;
  // The views under root that constraints place and the last layout left without a whole box.
  void appendUnsolved(const std::shared_ptr<NSView>& root, std::vector<std::shared_ptr<NSView>>& out) const;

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
  bool placedByCentre(std::int32_t view, bool onX) const;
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

}  // namespace vl_constraint_layout
