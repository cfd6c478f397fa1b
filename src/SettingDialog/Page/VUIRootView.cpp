/*
 * Turns a panel description into a native view and pins that view inside a page's root view.
 */
#include "SettingDialog/Page/VUIRootView.h"

#include "Starling/VLConstraintMaker.h"

std::shared_ptr<VUIRootView> VUIRootView::initWithView(const vui::View& view, std::string className) {
  auto root = std::make_shared<VUIRootView>();
  if (!root->initHostView(view)) return nullptr;
  root->className_ = std::move(className);
  return root;
}

void VLSettingPlacePanelHostView(const std::shared_ptr<NSView>& hostView, const std::shared_ptr<NSView>& mainView) {
  if (!hostView || !mainView) return;
  hostView->setWantsLayer(true);
  hostView->layer().masksToBounds = true;
  // The host must join mainView before the constraints below, which relate the two and need a
  // common ancestor.
  mainView->addSubview(hostView);
  vl_makeConstraints(hostView, [&](VLConstraintMaker& make) {
    make.left().equalTo(mainView);
    make.width().equalTo(mainView);
    make.top().equalTo(mainView);
    // A main view 600 points high gives a panel 598 high.
    make.height().equalTo(mainView).offset(-2);
  });
}
