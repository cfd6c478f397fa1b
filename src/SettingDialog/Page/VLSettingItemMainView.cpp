/*
 * Builds a page's root view, linked weakly to its controller, and labels it by that controller's
 * title.
 */
#include "SettingDialog/Page/VLSettingItemMainView.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLBaseViewController.h"

std::shared_ptr<VLSettingItemMainView> VLSettingItemMainView::initWithViewController(
    std::weak_ptr<VLBaseViewController> controller) {
  auto view = std::make_shared<VLSettingItemMainView>();
  view->enclosing_ = controller;
  view->setController(controller);
  view->setVlBackgroundColor(StarlingColor::vlBackground());
  return view;
}

// A page titled Audio gives page="Audio"; a controller that is gone or untitled gives an empty
// string.
std::string VLSettingItemMainView::describeSelf() const {
  auto controller = enclosingViewController();
  std::string title = controller ? controller->title() : std::string();
  return title.empty() ? std::string() : "page=\"" + title + "\"";
}
