/*
 * Records constraints for one view through a block and then adds them to a host view. Each
 * attribute the block asks for appends a constraint and an item that edits it in place, and
 * nothing reaches the host until install() runs after the block. Remaking clears the view's
 * earlier constraints first and then follows the same path.
 */
#include "Starling/VLConstraintMaker.h"

VLConstraintMaker::Item& VLConstraintMaker::add(Attribute attribute) {
  NSLayoutConstraint c;
  c.firstItem = view_;
  c.firstAttribute = attribute;
  made_.push_back(c);
  items_.push_back(std::unique_ptr<Item>(new Item(*this, attribute)));
  // An index stays right when made_ grows and moves its constraints.
  items_.back()->index_ = made_.size() - 1;
  return *items_.back();
}

VLConstraintMaker::Item& VLConstraintMaker::Item::relate(const std::shared_ptr<NSView>& view, Attribute attribute) {
  constraint().secondItem = view;
  constraint().secondAttribute = attribute;
  return *this;
}

VLConstraintMaker::Item& VLConstraintMaker::Item::inset(double constant) {
  // Insets point inwards: trailing-side attributes take the negative.
  bool trailingSide =
      attribute_ == Attribute::Right || attribute_ == Attribute::Trailing || attribute_ == Attribute::Bottom;
  // inset(8) on Right stores -8, on Left 8.
  constraint().constant = trailingSide ? -constant : constant;
  return *this;
}

void VLConstraintMaker::install() {
  auto host = view_->superview() ? view_->superview() : view_;
  for (auto& c : made_) host->addConstraint(c);
}

void vl_makeConstraints(const std::shared_ptr<NSView>& view, const std::function<void(VLConstraintMaker&)>& block) {
  if (!view || !block) return;
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  VLConstraintMaker maker(view);
  block(maker);
  maker.install();
}

void vl_remakeConstraints(const std::shared_ptr<NSView>& view, const std::function<void(VLConstraintMaker&)>& block) {
  if (!view) return;
  // Both places are cleared because install() uses the view itself when it has no superview.
  if (auto parent = view->superview()) parent->removeConstraintsOf(view.get());
  view->removeConstraintsOf(view.get());
  vl_makeConstraints(view, block);
}
