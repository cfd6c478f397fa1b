#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSView.h"

// The kit's constraint builder: make.centerX().equalTo(other).offset(0).
// It records constraints on the common parent; vl_layoutConstraints
// evaluates the simple forms.
class VLConstraintMaker {
 public:
  using Attribute = NSLayoutConstraint::Attribute;
  static constexpr double kPriorityMedium = 500;

  class Item {
   public:
    Item& equalTo(const std::shared_ptr<NSView>& view) { return relate(view, attribute_); }
    Item& equalTo(const std::shared_ptr<NSView>& view, Attribute attribute) { return relate(view, attribute); }
    Item& equalTo(double constant) {
      constraint().constant = constant;
      return *this;
    }
    Item& lessThanOrEqualTo(const std::shared_ptr<NSView>& view, Attribute attribute) {
      constraint().relation = NSLayoutConstraint::Relation::LessOrEqual;
      return relate(view, attribute);
    }
    Item& greaterThanOrEqualTo(const std::shared_ptr<NSView>& view, Attribute attribute) {
      constraint().relation = NSLayoutConstraint::Relation::GreaterOrEqual;
      return relate(view, attribute);
    }
    Item& greaterThanOrEqualTo(double constant) {
      constraint().relation = NSLayoutConstraint::Relation::GreaterOrEqual;
      return equalTo(constant);
    }
    Item& lessThanOrEqualTo(double constant) {
      constraint().relation = NSLayoutConstraint::Relation::LessOrEqual;
      return equalTo(constant);
    }
    Item& greaterThanOrEqualTo(const std::shared_ptr<NSView>& view) { return greaterThanOrEqualTo(view, attribute_); }
    Item& lessThanOrEqualTo(const std::shared_ptr<NSView>& view) { return lessThanOrEqualTo(view, attribute_); }
    // Below 1000 the constraint gives way to the required ones.
    Item& priority(double value) {
      constraint().priority = value;
      return *this;
    }
    Item& priorityMedium() { return priority(VLConstraintMaker::kPriorityMedium); }
    Item& offset(double constant) {
      constraint().constant = constant;
      return *this;
    }
    // The second attribute scaled: make.height().equalTo(view, Width).multipliedBy(0.5625).
    Item& multipliedBy(double multiplier) {
      constraint().multiplier = multiplier;
      return *this;
    }
    Item& inset(double constant);

   private:
    friend class VLConstraintMaker;
    Item(VLConstraintMaker& maker, Attribute attribute) : maker_(&maker), attribute_(attribute) {}
    Item& relate(const std::shared_ptr<NSView>& view, Attribute attribute);
    NSLayoutConstraint& constraint() { return maker_->made_[index_]; }
    VLConstraintMaker* maker_;
    Attribute attribute_;
    std::size_t index_ = 0;
  };

  explicit VLConstraintMaker(std::shared_ptr<NSView> view) : view_(std::move(view)) {}
  Item& left() { return add(Attribute::Left); }
  Item& right() { return add(Attribute::Right); }
  Item& top() { return add(Attribute::Top); }
  Item& bottom() { return add(Attribute::Bottom); }
  Item& leading() { return add(Attribute::Leading); }
  Item& trailing() { return add(Attribute::Trailing); }
  Item& width() { return add(Attribute::Width); }
  Item& height() { return add(Attribute::Height); }
  Item& centerX() { return add(Attribute::CenterX); }
  Item& centerY() { return add(Attribute::CenterY); }

  // Installs the recorded constraints on the view's parent (on the view when
  // it has none).
  void install();

 private:
  Item& add(Attribute attribute);
  std::shared_ptr<NSView> view_;
  std::vector<NSLayoutConstraint> made_;
  std::vector<std::unique_ptr<Item>> items_;
};

// make, then vl_makeConstraints. The remake form first drops the view's
// earlier constraints.
void vl_makeConstraints(const std::shared_ptr<NSView>& view, const std::function<void(VLConstraintMaker&)>& block);
void vl_remakeConstraints(const std::shared_ptr<NSView>& view, const std::function<void(VLConstraintMaker&)>& block);

// What one layout call did.
struct VLLayoutResult {
  int passes = 0;               // passes that solved something
  std::size_t viewsSolved = 0;  // constraint-placed views solved again, over all passes
  bool settled = true;          // NO when the passes stopped at their bound
};

// A pass that sets a frame may change what constraints read (a subview's
// autoresizing, a view's own resize code): the next pass solves that. Layout
// that still changes after this many passes is a cycle, logged once and left
// as the last pass set it.
inline constexpr int kVLLayoutMaxPasses = 8;

// Sets the frames of the views under root that do not translate their
// autoresizing masks, from the recorded constraints: edges, centres and
// sizes equal to a constant or to another view's attribute times a
// multiplier plus a constant, solved for whichever side is open (a
// container's edge follows its content's), then "at least" and "at most"
// bounds, which shorten or stretch the view from the constrained side. A view
// with one edge and no size takes its intrinsic size (text fields and
// buttons), held within its "at least" and "at most" sizes. Constraints below
// the required priority only fill what the required ones left open, and a
// bound below it never moves a placed view. Y counts from the top, as in
// flipped views. Views it cannot place keep their frames; with a record, the
// constraints it could not evaluate (their view unplaced, a side unknown) are
// appended to it.
// The root remembers its last layout: a call solves again only the views
// whose frames, constraints or intrinsic sizes changed since, and those that
// depend on them, and stops once nothing changes.
VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root);
VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>* unevaluated);
// The views under root that constraints place and root's last layout left
// without a whole frame (a constraint on a view outside root, a side nothing
// fixes): the frames they keep are not the evaluator's. Nothing before root's
// first layout, or after one that did not settle. For printouts, which must
// not pass such a frame off as solved; the module never asks.
std::vector<std::shared_ptr<NSView>> vl_viewsLeftUnsolved(const std::shared_ptr<NSView>& root);
