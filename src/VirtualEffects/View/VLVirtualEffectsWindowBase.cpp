#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

void VLVirtualEffectsWindowBase::setVirtualEffectsViewController(std::shared_ptr<VLVirtualEffectsPage> page) {
  page_ = std::move(page);
  if (!page_) return;
  auto view = page_->view();
  view->setFrame({{0, 0}, frame().size});
  setContentView(view);
}

void VLVirtualEffectsWindowBase::close() {
  auto self = shared_from_this();  // the delegate lets go of the window
  NSPanel::close();
  if (auto delegate = effectsDelegate_.lock()) delegate->virtualEffectsWindowDidClose(*this);
}
