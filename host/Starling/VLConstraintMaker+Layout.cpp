// vl_layoutConstraints: solves the recorded constraints under a root, again
// only where something changed since the root's last layout.
#include <any>
#include <atomic>
#include <string>

#include "Merlin/VLLogger.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintLayout+Internal.h"

namespace vl_constraint_layout {
namespace {
// Counts up from 1, which leaves 0 free to mean that a root has no layout to compare with. All
// roots share the counter, so a mark left on a view by one root's walk never matches another
// root's pass.
std::uint64_t nextPass() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
}  // namespace

VLLayoutResult ConstraintLayout::run(const std::shared_ptr<NSView>& root) {
  VLLayoutResult result;
  // The quick way out leaves passes at 0, so the caller tells no controllers.
  if (!root->layoutChangedAfter(seen_) && unchangedSinceLast()) return result;
  // Setting frames can itself change what the next walk reads, so a round that solved is followed
  // by another walk. A first call that settles at once walks twice and reports one pass.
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
      // Reads found_ and held_, so it has to come before they are cleared below.
      rememberQuiet();
      break;
    }
    // Tested after the comparison, so a layout that needs exactly the maximum number of passes
    // still gets the walk that confirms it settled.
    if (result.passes == kVLLayoutMaxPasses) {
      // The next call starts over.
      result.settled = false;
      // With 0 here the quick check fails and findChanges seeds every view.
      pass_ = 0;
      break;
    }
    ++result.passes;
    solve();
    result.viewsSolved += solvedCount_;
    apply();
    remember();
  }
  // Dropping held_ gives up the shared ownership of the views; found_ holds bare pointers to the
  // views' own constraints, which must not outlive this call.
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

// Goes through the constraints as they are now and looks their views up in the last layout. One is
// listed when its first view has no whole box or the side it reads from its second view is
// unknown.
void ConstraintLayout::appendUnevaluated(const std::shared_ptr<NSView>& root,
                                         std::vector<NSLayoutConstraint>& out) const {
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
          // A copy, because slot() takes a Box it may change and this method is const. Framed
          // views have an empty box in placed_, hence the separate branch above.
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

void ConstraintLayout::appendUnsolved(const std::shared_ptr<NSView>& root,
                                      std::vector<std::shared_ptr<NSView>>& out) const {
  if (pass_ == 0) return;
  auto visit = [&](const auto& self, const std::shared_ptr<NSView>& view) -> void {
    const auto& mark = view->layoutMark();
    // A view walked by another root since, or added since, is not this layout's to judge.
    if (mark.pass == pass_) {
      const auto index = static_cast<std::int32_t>(mark.index);
      if (!nodes_[mark.index].framed && !knownInLast(index)) out.push_back(view);
    }
    for (const auto& sub : view->subviews()) self(self, sub);
  };
  visit(visit, root);
}

}  // namespace vl_constraint_layout

namespace {
using vl_constraint_layout::ConstraintLayout;

// The root's layout record, kept with the root.
const int kLayoutKey = 0;

// A layout that moved something reaches the controllers of the views under
// the root, as the platform's layout pass does.
void tellControllersDidLayout(NSView& view) {
  if (auto* base = dynamic_cast<VLBaseView*>(&view)) base->controllerViewDidLayout();
  // By place, each held while told: a controller may change the tree.
  for (std::size_t i = 0; i < view.subviews().size(); ++i) {
    // The copied pointer keeps the subview alive through its call, and the size is read again on
    // each turn.
    auto sub = view.subviews()[i];
    tellControllersDidLayout(*sub);
  }
}
}  // namespace

VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root) { return vl_layoutConstraints(root, nullptr); }

VLLayoutResult vl_layoutConstraints(const std::shared_ptr<NSView>& root, std::vector<NSLayoutConstraint>* unevaluated) {
  if (!root) return {};
  std::shared_ptr<ConstraintLayout> layout;
  // The key's address identifies the record; its value is not used.
  if (const auto* held = root->associatedValue(&kLayoutKey))
    layout = std::any_cast<std::shared_ptr<ConstraintLayout>>(*held);
  if (!layout) {
    layout = std::make_shared<ConstraintLayout>();
    root->setAssociatedValue(&kLayoutKey, layout);
  }
  auto result = layout->run(root);
  // Collected before the controllers are told, since they may change the tree the result
  // describes.
  if (unevaluated) layout->appendUnevaluated(root, *unevaluated);
  if (result.passes > 0) tellControllersDidLayout(*root);
  return result;
}

// Runs no layout: a null root, or one never laid out, gives an empty list.
std::vector<std::shared_ptr<NSView>> vl_viewsLeftUnsolved(const std::shared_ptr<NSView>& root) {
  std::vector<std::shared_ptr<NSView>> unsolved;
  const auto* held = root ? root->associatedValue(&kLayoutKey) : nullptr;
  if (!held) return unsolved;
  std::any_cast<std::shared_ptr<ConstraintLayout>>(*held)->appendUnsolved(root, unsolved);
  return unsolved;
}
