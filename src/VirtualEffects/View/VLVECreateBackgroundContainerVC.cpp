/*
 * Frames an embedded page with a header and hands the back click to a callback. loadView supplies
 * an empty root, and viewDidLoad then fills it with the header first and the page second. The
 * header's views are created on first use and kept, so they can be asked for before the view is
 * loaded. A click travels from the button through onBackButton to the stored block, while
 * focusBackButton works separately, on a later turn of the main queue.
 */
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLAIImageWebViewController.h"

namespace {
constexpr int kTitleTypograph = 3;
constexpr int kImageOnly = 1;
constexpr int kCentred = 1;
}  // namespace

void VLVECreateBackgroundContainerVC::loadView() {
  auto root = std::make_shared<VLBaseView>();
  // The controller holds this view, so the view gets only a weak reference back.
  root->setController(weakSelf(this));
  root->setVlBackgroundColor(StarlingColor::vlBackground());
  setView(root);
}

void VLVECreateBackgroundContainerVC::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  // The web page is placed against the header.
  setupHeader();
  setupWebView();
}

const std::shared_ptr<VLBaseView>& VLVECreateBackgroundContainerVC::headerView() {
  if (!headerView_) {
    headerView_ = std::make_shared<VLBaseView>();
    headerView_->setVlBackgroundColor(StarlingColor::vlBackground());
  }
  return headerView_;
}

const std::shared_ptr<VLButton>& VLVECreateBackgroundContainerVC::backButton() {
  if (!backButton_) {
    backButton_ = std::make_shared<VLButton>();
    backButton_->setImage(resourceSvgImage("setting_vb_back_arrow"));
    backButton_->setImagePosition(kImageOnly);
    backButton_->setAccessibilityLabel(localizedString("Back"));
    // The controller owns the button and the button owns its action, so a strong capture would
    // form a cycle.
    auto weak = weakSelf(this);
    backButton_->setAction([weak](NSControl&) {
      if (auto self = weak.lock()) self->onBackButton();
    });
  }
  return backButton_;
}

const std::shared_ptr<VLLabel>& VLVECreateBackgroundContainerVC::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::labelWithString(localizedString("LN_VB_Create_Background_Title_1208617"));
    titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
    titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
    titleLabel_->setAlignment(kCentred);
  }
  return titleLabel_;
}

void VLVECreateBackgroundContainerVC::setupHeader() {
  auto root = view();
  const auto& header = headerView();
  const auto& back = backButton();
  const auto& title = titleLabel();
  root->addSubview(header);
  header->addSubview(back);
  header->addSubview(title);
  vl_makeConstraints(header, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.height().equalTo(kHeaderHeight);
  });
  // Spans 12 to 40 across; centred in a header of 44, the 28-point button leaves 8 above and
  // below.
  vl_makeConstraints(back, [&](VLConstraintMaker& make) {
    make.width().equalTo(kBackButtonSide);
    make.height().equalTo(kBackButtonSide);
    make.left().equalTo(header).offset(kBackButtonLeft);
    make.centerY().equalTo(header);
  });
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.centerX().equalTo(header);
    make.centerY().equalTo(header);
  });
}

void VLVECreateBackgroundContainerVC::setupWebView() {
  auto page = VLAIImageWebViewController::initWithAppId(std::nullopt);
  // When no page can be made, the header stands alone and webViewController stays null.
  if (!page) return;
  // The page is stored and made a child before its view is asked for, so it already has its parent
  // when it starts loading.
  webViewController_ = page;
  addChildViewController(page);
  auto root = view();
  // Asking for the page's view loads it, which starts its work.
  auto pageView = page->view();
  root->addSubview(pageView);
  using A = NSLayoutConstraint::Attribute;
  vl_makeConstraints(pageView, [&](VLConstraintMaker& make) {
    // Takes all the height under the header: 556 points in a view of 600.
    make.top().equalTo(headerView(), A::Bottom);
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.bottom().equalTo(root);
  });
}

void VLVECreateBackgroundContainerVC::focusBackButton() {
  auto weak = weakSelf(this);
  // The arrow has no window until the owner has inserted this view, and waiting a turn lets an
  // insertion made in the current turn finish. If there is still no window by then, the request is
  // dropped and not retried.
  dispatch_async(dispatch_get_main_queue(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    const auto& back = self->backButton();
    auto window = back->window();
    if (!window) return;
    window->makeFirstResponder(back);
    // Posted after the responder has changed, so assistive clients that react to it find the arrow
    // focused.
    NSAccessibilityPostNotification(back, NSAccessibilityFocusedUIElementChangedNotification);
  });
}

void VLVECreateBackgroundContainerVC::onBackButton() {
  // Without a block the click does nothing.
  if (onBackTapped_) onBackTapped_();
}
