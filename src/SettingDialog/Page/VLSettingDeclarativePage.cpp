/*
 * Loads and unloads a page's panel through one switch, setVUIViewLoaded, which appearing,
 * searching and cleanup all go through. Loading again while the root view lives builds nothing.
 */
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

#include "Dunlin/View.h"
#include "Foundation/VLThreadCheck.h"

void VLSettingDeclarativePage::setVUIViewLoaded(bool loaded) {
  VL_CHECK_MAIN_THREAD();
  if (!loaded) {
    if (auto root = DunlinView()) root->removeFromSuperview();
    return;
  }
  if (DunlinViewLoaded()) return;
  std::shared_ptr<VUIRootView> root;
  {
    auto panel = makePanel();  // a temporary: the root view keeps the tree it describes
    if (panel) root = VUIRootView::initWithView(*panel, className());
  }
  if (!root) return;
  DunlinView_ = root;
  // DunlinView_ is weak, so the local root keeps the new view alive until the main view takes it
  // here.
  VLSettingPlacePanelHostView(root, view());
  panelDidLoad();
}

void VLSettingDeclarativePage::viewWillAppear() {
  VLSettingItemViewController::viewWillAppear();
  setVUIViewLoaded(true);
}

void VLSettingDeclarativePage::userWillSearch() {
  VLSettingItemViewController::userWillSearch();
  (void)view();  // loads the main view on first use
  setVUIViewLoaded(true);
}

void VLSettingDeclarativePage::cleanUp() { setVUIViewLoaded(false); }
