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
    Item& offset(double constant) {
      constraint().constant = constant;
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
  int passes = 0;              // passes that solved something
  std::size_t viewsSolved = 0;  // constraint-placed views solved again, over all passes
  bool settled = true;         // NO when the passes stopped at their bound
};

// A pass that sets a frame may change what constraints read (a subview's
// autoresizing, a view's own resize code): the next pass solves that. Layout
// that still changes after this many passes is a cycle, logged once and left
// as the last pass set it.
inline constexpr int kVLLayoutMaxPasses = 8;

// Sets the frames of the views under root that do not translate their
// autoresizing masks, from the recorded constraints: edges, centres and
// sizes equal to a constant or to another view's attribute plus a constant,
// then "at most" bounds, which shorten the view from the constrained side.
// A view with one edge and no size takes its intrinsic size (text fields and
// buttons). Y counts from the top, as in flipped views. Views it cannot
// place keep their frames.
// The root remembers its last layout: a call solves again only the views
// whose frames, constraints or intrinsic sizes changed since, and those that
// depend on them, and stops once nothing changes.
VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root);
