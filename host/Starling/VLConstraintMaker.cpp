#include "Starling/VLConstraintMaker.h"

#include <map>
#include <optional>

#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"

VLConstraintMaker::Item& VLConstraintMaker::add(Attribute attribute) {
  NSLayoutConstraint c;
  c.firstItem = view_;
  c.firstAttribute = attribute;
  made_.push_back(c);
  items_.push_back(std::unique_ptr<Item>(new Item(*this, attribute)));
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
  bool trailingSide = attribute_ == Attribute::Right || attribute_ == Attribute::Trailing ||
                      attribute_ == Attribute::Bottom;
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
  if (auto parent = view->superview()) parent->removeConstraintsOf(view.get());
  view->removeConstraintsOf(view.get());
  vl_makeConstraints(view, block);
}

namespace {
using Attribute = NSLayoutConstraint::Attribute;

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
};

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
  if (auto* control = dynamic_cast<const NSControl*>(&view)) return control->fixedIntrinsicSize();
  return std::nullopt;
}

void collect(const std::shared_ptr<NSView>& view, std::vector<std::shared_ptr<NSView>>& views,
             std::vector<NSLayoutConstraint>& constraints) {
  for (const auto& c : view->constraints())
    if (c.isActive()) constraints.push_back(c);
  for (const auto& sub : view->subviews()) {
    views.push_back(sub);
    collect(sub, views, constraints);
  }
}
}  // namespace

void vl_layoutConstraints(const std::shared_ptr<NSView>& root) { vl_layoutConstraints(root, nullptr); }

void vl_layoutConstraints(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>* unevaluated) {
  if (!root) return;
  std::vector<std::shared_ptr<NSView>> views;
  std::vector<NSLayoutConstraint> constraints;
  collect(root, views, constraints);
  std::map<const NSView*, Box> boxes;
  auto setKnown = [&](const NSView* view, NSRect r) {
    Box& b = boxes[view];
    b.x = {r.origin.x, r.origin.x + r.size.width, r.origin.x + r.size.width / 2, r.size.width};
    b.y = {r.origin.y, r.origin.y + r.size.height, r.origin.y + r.size.height / 2, r.size.height};
  };
  setKnown(root.get(), {{0, 0}, root->frame().size});
  // Views placed by frame sit where their parent is, once it is placed.
  auto placeFramed = [&] {
    bool changed = false;
    for (const auto& v : views) {
      if (!v->translatesAutoresizingMaskIntoConstraints() || boxes[v.get()].x.complete()) continue;
      auto parent = v->superview();
      auto& pb = boxes[parent.get()];
      if (!pb.x.complete() || !pb.y.complete()) continue;
      auto f = v->frame();
      setKnown(v.get(), {{*pb.x.min + f.origin.x, *pb.y.min + f.origin.y}, f.size});
      changed = true;
    }
    return changed;
  };
  auto solveEqualities = [&] {
    bool progress = true;
    while (progress) {
      progress = placeFramed();
      for (const auto& c : constraints) {
        if (c.relation != NSLayoutConstraint::Relation::Equal) continue;
        auto first = c.firstItem.lock();
        if (!first || first->translatesAutoresizingMaskIntoConstraints()) continue;
        auto& target = slot(boxes[first.get()], c.firstAttribute);
        if (target) continue;
        std::optional<double> value;
        if (auto second = c.secondItem.lock()) {
          if (auto source = slot(boxes[second.get()], c.secondAttribute)) value = *source * c.multiplier + c.constant;
        } else if (c.firstAttribute == Attribute::Width || c.firstAttribute == Attribute::Height) {
          value = c.constant;
        }
        if (value) {
          target = value;
          progress = true;
        }
      }
      // Known on the first side only: the second follows (view.top = other.top + 8 gives other.top).
      for (const auto& c : constraints) {
        if (c.relation != NSLayoutConstraint::Relation::Equal || c.multiplier == 0) continue;
        auto first = c.firstItem.lock();
        auto second = c.secondItem.lock();
        if (!first || !second || second->translatesAutoresizingMaskIntoConstraints()) continue;
        auto known = slot(boxes[first.get()], c.firstAttribute);
        auto& source = slot(boxes[second.get()], c.secondAttribute);
        if (!known || source) continue;
        source = (*known - c.constant) / c.multiplier;
        progress = true;
      }
      for (auto& [view, box] : boxes) progress |= box.x.derive() | box.y.derive();
    }
  };
  solveEqualities();
  // A view pinned on one side only takes its own size.
  for (const auto& v : views) {
    if (v->translatesAutoresizingMaskIntoConstraints()) continue;
    auto& box = boxes[v.get()];
    auto size = intrinsicSize(*v);
    if (!size) continue;
    if (!box.x.complete() && !box.x.size) box.x.size = size->width;
    if (!box.y.complete() && !box.y.size) box.y.size = size->height;
  }
  solveEqualities();
  // Bounds after the equalities: an "at most" value above its limit, or an
  // "at least" one below it, moves the constrained side (or the size) to it.
  for (const auto& c : constraints) {
    if (c.relation == NSLayoutConstraint::Relation::Equal) continue;
    auto first = c.firstItem.lock();
    auto second = c.secondItem.lock();
    if (!first || first->translatesAutoresizingMaskIntoConstraints()) continue;
    auto& box = boxes[first.get()];
    std::optional<double> bound;
    if (second) {
      if (auto b = slot(boxes[second.get()], c.secondAttribute)) bound = *b * c.multiplier + c.constant;
    } else if (c.firstAttribute == Attribute::Width || c.firstAttribute == Attribute::Height) {
      bound = c.constant;
    }
    auto& value = slot(box, c.firstAttribute);
    if (!bound || !value) continue;
    bool atMost = c.relation == NSLayoutConstraint::Relation::LessOrEqual;
    if (atMost ? *value <= *bound : *value >= *bound) continue;
    Axis& axis = horizontal(c.firstAttribute) ? box.x : box.y;
    double limit = *bound;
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
  for (const auto& v : views) {
    if (v->translatesAutoresizingMaskIntoConstraints()) continue;
    const auto& box = boxes[v.get()];
    auto parent = v->superview();
    const auto& pb = boxes[parent.get()];
    if (!box.x.complete() || !box.y.complete() || !pb.x.complete() || !pb.y.complete()) continue;
    v->setFrame({{*box.x.min - *pb.x.min, *box.y.min - *pb.y.min}, {*box.x.size, *box.y.size}});
  }
  if (!unevaluated) return;
  for (const auto& c : constraints) {
    auto first = c.firstItem.lock();
    if (!first || first->translatesAutoresizingMaskIntoConstraints()) continue;
    auto& box = boxes[first.get()];
    bool placed = box.x.complete() && box.y.complete();
    auto second = c.secondItem.lock();
    bool sideKnown = !second || slot(boxes[second.get()], c.secondAttribute).has_value();
    if (!placed || !sideKnown) unevaluated->push_back(c);
  }
}
