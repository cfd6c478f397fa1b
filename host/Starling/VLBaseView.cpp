/*
 * Passes a view's layout on to its controller while that lives.
 */
#include "Starling/VLBaseView.h"

#include "Starling/VLBaseViewController.h"

void VLBaseView::controllerViewDidLayout() {
  if (auto controller = std::dynamic_pointer_cast<VLBaseViewController>(controller_.lock()))
    controller->viewDidLayout();
}
