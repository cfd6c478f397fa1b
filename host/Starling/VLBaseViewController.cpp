#include "Starling/VLBaseViewController.h"

#include "Starling/VLBaseView.h"

std::shared_ptr<NSView> VLBaseViewController::view() {
  if (!view_) {
    loadView();
    if (view_) viewDidLoad();
  }
  return view_;
}

void VLBaseViewController::loadView() {
  auto view = std::make_shared<VLBaseView>();
  view->setController(weakSelf(this));
  view_ = view;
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
