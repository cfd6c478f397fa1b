// The create-background flow over the effects page: the container of the
// AI image page in place of the tab strip and the section list.

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
// The Create tile's use, on the second telemetry channel.
constexpr VLClientV2EventTelemetry kCreateTileEvent = {
    .source = 260, .feature = 120, .subFeature = std::nullopt, .eventType = 1, .eventName = 1261, .eventLocation = 794};
}  // namespace

// The container is made on first use and kept, so later requests reopen the same one with whatever
// state it holds. Making it here does not yet put it on the page;
// vbViewModelRequestCreateBackground does that.
const std::shared_ptr<VLVECreateBackgroundContainerVC>& VLVirtualEffectsPage::createVC() {
  if (!createVC_) {
    createVC_ = makeCreateContainer();
    // The page owns the container and the container owns this callback, so a strong capture would
    // be a cycle that keeps both alive.
    auto weak = weakSelf(this);
    createVC_->setOnBackTapped([weak] {
      auto self = weak.lock();
      if (!self) return;
      // Hiding comes first: the Create tile can only take the focus back once the list that holds
      // it is shown again.
      self->hideCreateBackgroundFlow();
      self->restoreFocusToCreateItem();
    });
  }
  return createVC_;
}

void VLVirtualEffectsPage::trackCreateAIVBImageButtonClicked() {
  VLClientV2EventTracker::trackClientEvent(kCreateTileEvent);
}

void VLVirtualEffectsPage::vbViewModelRequestCreateBackground() {
  VL_CHECK_MAIN_THREAD();
  ++createBackgroundRequests_;
  trackCreateAIVBImageButtonClicked();
  const auto& container = createVC();
  auto root = view();
  // Adding and constraining happen on the first request only. Afterwards the container stays a
  // child of the page, merely hidden, so running this again would stack a second set of
  // constraints.
  if (!container->parentViewController()) {
    addChildViewController(container);
    auto flow = container->view();
    root->addSubview(flow);
    using A = NSLayoutConstraint::Attribute;
    auto preview = videoPreviewController()->view();
    vl_makeConstraints(flow, [&](VLConstraintMaker& make) {
      // The top edge follows the preview rather than the page, so the camera preview stays visible
      // above the flow.
      make.top().equalTo(preview, A::Bottom).offset(kCreateFlowGap);
      make.left().equalTo(root);
      make.right().equalTo(root);
      make.bottom().equalTo(root);
    });
  }
  // Needed on every request after the first, since hideCreateBackgroundFlow leaves the view in
  // place but hidden.
  container->view()->setHidden(false);
  tabView()->setHidden(true);
  imageScrollView()->setHidden(true);
  // Comes last, when the flow is visible and the controls that had the focus are hidden.
  container->focusBackButton();
}

// The order of the tests matters: a container that was never added is ruled out before its view is
// asked for, so a mere query does not build the view.
bool VLVirtualEffectsPage::isCreateBackgroundFlowShown() const {
  return createVC_ && createVC_->parentViewController() && !createVC_->view()->isHidden();
}

void VLVirtualEffectsPage::hideCreateBackgroundFlow() {
  // selectTabItemWithType calls this for each tab it selects, so with no flow shown it has to
  // leave the tab strip and the list as they are.
  if (!isCreateBackgroundFlowShown()) return;
  createVC_->view()->setHidden(true);
  tabView()->setHidden(false);
  imageScrollView()->setHidden(false);
}

void VLVirtualEffectsPage::restoreFocusToCreateItem() {
  // After the list is shown again.
  auto weak = weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Looks at the visible items only. With the Create tile scrolled out of sight the loop ends
    // without moving the focus.
    for (const auto& item : self->collectionView()->visibleItems()) {
      auto tile = std::dynamic_pointer_cast<VLVECollectionViewVBActionItem>(item);
      auto* model = tile ? dynamic_cast<VLVirtualEffectsVBTile*>(tile->model().get()) : nullptr;
      if (!model || model->vbItemType() != kVLVBItemCreate) continue;
      auto focus = tile->view();
      auto window = self->isViewLoaded() ? self->view()->window() : nullptr;
      if (window) window->makeFirstResponder(focus);
      // Sent even without a window, so assistive software is told of the tile whether or not the
      // first responder could be set.
      NSAccessibilityPostNotification(focus, NSAccessibilityFocusedUIElementChangedNotification);
      return;
    }
  });
}
