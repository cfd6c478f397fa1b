/*
 * Loads a controller's view on demand, keeps parent and child links in step, and brackets view
 * placement with appearance hooks, so a will-hook runs before the placement and a did-hook after
 * it.
 */
#include "Starling/VLBaseViewController.h"

#include "Starling/VLBaseView.h"

std::shared_ptr<NSView> VLBaseViewController::view() {
  if (!view_) {
    loadView();
    // view_ is already set here, so viewDidLoad can call view() without loading again; if loadView
    // leaves it null, the next call retries.
    if (view_) viewDidLoad();
  }
  return view_;
}

void VLBaseViewController::loadView() {
  auto view = std::make_shared<VLBaseView>();
  // The link back is weak, since the controller owns the view.
  view->setController(weakSelf(this));
  view_ = view;
}

void VLBaseViewController::addChildViewController(const std::shared_ptr<VLBaseViewController>& child) {
  if (!child || child.get() == this || child->parentViewController().get() == this) return;
  // A child has one parent, so it leaves the former list first.
  if (auto former = child->parentViewController()) {
    auto& list = former->children_;
    std::erase(list, child);
  }
  children_.push_back(child);
  child->parent_ = weakSelf(this);
}

void VLBaseViewController::viewAppear(const Step& step) {
  viewWillAppear();
  if (step) step();
  viewDidAppear();
}

void VLBaseViewController::viewDisappear(const Step& step) {
  viewWillDisappear();
  if (step) step();
  viewDidDisappear();
}

namespace {
std::shared_ptr<VLBaseViewController> controllerOf(const std::shared_ptr<NSView>& view) {
  auto base = std::dynamic_pointer_cast<VLBaseView>(view);
  return base ? std::dynamic_pointer_cast<VLBaseViewController>(base->controller()) : nullptr;
}
}  // namespace

void VLBaseViewController::swapViews(const std::shared_ptr<NSView>& leaving, const std::shared_ptr<NSView>& entering,
                                     const Step& place) {
  // Swapping a view for itself only runs the placement.
  auto out = leaving == entering ? nullptr : controllerOf(leaving);
  auto in = leaving == entering ? nullptr : controllerOf(entering);
  if (out) out->viewWillDisappear();
  if (in) in->viewWillAppear();
  if (place) place();
  if (out) out->viewDidDisappear();
  if (in) in->viewDidAppear();
}
