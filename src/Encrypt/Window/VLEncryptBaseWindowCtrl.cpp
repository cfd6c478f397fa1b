/*
 * Builds the common shell of the encryption windows and handles its buttons, panels, toasts and
 * closing. make() constructs the object and then runs initWindow, which wires the delegate, builds
 * the views and calls configWindow last, so a subclass finds the views in place. Clicks on the bar
 * arrive in onButtonClicked, which closes the window, opens the key panel or hands over to a
 * subclass step. Panels and toasts are created on first use and kept, and the single alert-view
 * slot decides which panel is seen.
 */
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

#include "AppKit/NSTreeNode.h"
#include "Dispatch/Dispatch.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/VLEncryptScrollStyle.h"
#include "Starling/NSView+VLFrame.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLIMTrackingScrollView.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLUtil.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
NSColor background() { return NSColor::withToken("vlBackgroundColor"); }
}  // namespace

// Creates only the platform window. The delegates and handlers need a shared pointer to this
// object, which does not exist until the constructor has returned, so they wait for initWindow.
VLEncryptBaseWindowCtrl::VLEncryptBaseWindowCtrl()
    : window_(VLPlainWindow::initWithContentRect({{0, 0}, {kWidth, kHeight}}, true, false, false, false)) {
  window_->setResponseESC(true);
}

VLEncryptBaseWindowCtrl::~VLEncryptBaseWindowCtrl() = default;

void VLEncryptBaseWindowCtrl::initWindow() {
  window_->setDelegate(std::weak_ptr<NSWindowDelegate>(strongSelf(this)));
  // Flipped, y counts from the top, and the frames in setupViews rely on it: the bar at y 500 - 70
  // = 430 sits at the bottom.
  if (auto content = std::dynamic_pointer_cast<VLBaseView>(window_->contentView())) content->setFlipped(true);
  setupViews();
  configWindow();
}

void VLEncryptBaseWindowCtrl::setupViews() {
  auto content = window_->contentView();
  double width = vl_width(*content);

  scrollView_ = std::make_shared<VLIMTrackingScrollView>(NSRect{{0, 0}, {width, kScrollHeight}});
  scrollView_->setType(kScrollViewType);
  VLEncryptApplyScrollStyle(*scrollView_);
  scrollView_->setWantsLayer(true);
  scrollView_->layer().backgroundColor = background();
  scrollView_->setAccessibilityLabel("");
  content->addSubview(scrollView_);
  content->addConstraint({scrollView_, Attribute::Top, {}, content, Attribute::Top});
  content->addConstraint({scrollView_, Attribute::Leading, {}, content, Attribute::Leading});
  content->addConstraint({scrollView_, Attribute::Trailing, {}, content, Attribute::Trailing});
  // The fixed 430 of the scroll area and the 70 of the button bar add up to the window's 500, so
  // the two neither overlap nor leave a gap.
  content->addConstraint({scrollView_, Attribute::Height, {}, {}, Attribute::None, 1, kScrollHeight});

  scrollContentView_ = std::make_shared<VLBaseView>(NSRect{{0, 0}, {width, kScrollHeight}});
  scrollContentView_->setFlipped(true);
  scrollView_->setDocumentView(scrollContentView_);

  topView_ = VLEncryptTopView::make({{0, 0}, {width, 0}});
  topView_->updateWithTitle(localizedString("LN_Devices_Activity_506188"));
  scrollContentView_->addSubview(topView_);

  infoContentView_ = VLEncryptInfoContentView::make({{kListInset, kListTopGap}, {width - 2 * kListInset, 0}});
  // The handler is stored in a view this controller owns; a strong pointer in it would form a
  // cycle and keep both alive.
  std::weak_ptr<VLEncryptBaseWindowCtrl> weak = weakSelf(this);
  infoContentView_->setHeightChangedHandler([weak](double) {
    if (auto self = weak.lock()) self->updateScrollHeight();
  });
  scrollContentView_->addSubview(infoContentView_);

  bottomView_ = std::make_shared<VLEncryptButtonsView>(NSRect{{0, kHeight - kBarHeight}, {width, kBarHeight}});
  bottomView_->setAutoresizingMask(NSViewWidthSizable | NSViewMaxYMargin);
  bottomView_->setDelegate(std::weak_ptr<VLEncryptButtonsProtocol>(strongSelf(this)));
  content->addSubview(bottomView_);
  // Has to follow the creation of both the title and the list, because it measures them.
  updateScrollHeight();
}

// A window that hangs on no host counts as not shown, even if the object and its contents still
// exist.
bool VLEncryptBaseWindowCtrl::isShown() const { return window_->hostWindow() != nullptr; }

// The type is stored before resetUI runs, so an override of resetUI already sees the new one.
void VLEncryptBaseWindowCtrl::updateWindowWithType(VLEncryptWindowType type) {
  type_ = type;
  resetUI();
}

// Ends the Save spinner and lifts the lock on the key buttons. The list, the identity data and the
// store data stay as they are.
void VLEncryptBaseWindowCtrl::resetUI() {
  showSaveLoadingIndicator(false);
  disabledKeyButtons_ = false;
}

std::string VLEncryptBaseWindowCtrl::getAdminContactInfo(const std::shared_ptr<NSObject>&) { return {}; }

// Turns the loading indicator off as a side effect, so a caller that empties the list and wants
// the indicator must turn it on after this call.
void VLEncryptBaseWindowCtrl::reloadContentList(std::shared_ptr<NSTreeNode> root) {
  infoContentView_->updateViewByNode(std::move(root));
  infoContentView_->showLoadingIndicator(false);
  // After the list has reloaded and laid itself out.
  std::weak_ptr<VLEncryptBaseWindowCtrl> weak = weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->scrollView_->scrollToPoint({0, 0});
    self->scrollView_->reflectScrolledClipView(self->scrollView_->contentView());
  });
}

void VLEncryptBaseWindowCtrl::showLoadingIndicator(bool show) { infoContentView_->showLoadingIndicator(show); }

// Sizes the document to its content but never below the visible 430. With a title of 60 and a list
// of 200 the sum is 60 + 16 + 200 = 276, so the document gets 430 and the list runs from 76 with
// height 354; with a list of 500 the document grows to 576 and the list gets its full 500.
void VLEncryptBaseWindowCtrl::updateScrollHeight() {
  double top = topView_->calculateTotalHeight(), list = infoContentView_->calculateTotalHeight();
  double width = vl_width(*window_->contentView());
  vl_setHeight(*topView_, top);
  vl_setWidth(*scrollContentView_, width);
  vl_setHeight(*scrollContentView_, std::max(top + kListTopGap + list, kScrollHeight));
  // The list runs from under the title to the document's bottom.
  double listTop = top + kListTopGap;
  infoContentView_->setFrame(
      {{kListInset, listTop}, {width - 2 * kListInset, vl_height(*scrollContentView_) - listTop}});
}

// Sets only the document's height; the list keeps its frame until updateScrollHeight runs again.
void VLEncryptBaseWindowCtrl::resetScrollHeight() { vl_setHeight(*scrollContentView_, kScrollHeight); }

std::shared_ptr<PVLToastCoordinator> VLEncryptBaseWindowCtrl::toastCoordinator() {
  if (!toastCoordinator_) toastCoordinator_ = std::make_shared<PVLToastCoordinator>(window_);
  return toastCoordinator_;
}

// Empty text shows nothing, so callers may pass on a message that could be missing. Only a toast
// that disappears by itself gets a duration; the others stay until removed.
void VLEncryptBaseWindowCtrl::showToastWithType(VLToastType type, const std::string& text, bool autoDisappear) {
  if (text.empty()) return;
  auto toast = VLToast::toastWithType(type, text);
  toast->setAutoDisappear(autoDisappear);
  if (autoDisappear) toast->setRemainDuration(kInfoToastSeconds);
  toastCoordinator()->addToast(toast);
}

std::shared_ptr<VLEncryptKeyViewCtrl> VLEncryptBaseWindowCtrl::inputKeyViewCtrl() {
  if (!inputKeyViewCtrl_) inputKeyViewCtrl_ = VLEncryptKeyViewCtrl::make();
  return inputKeyViewCtrl_;
}

VLEncryptDataFactory& VLEncryptBaseWindowCtrl::dataFactory() {
  if (!dataFactory_) dataFactory_ = std::make_unique<VLEncryptDataFactory>();
  return *dataFactory_;
}

// True opens the panel for typing an existing key, false for showing a new one. In the second case
// generateBackupKey asks for the key and the spinner stands in for it until the answer is handled.
// The subclass step comes last, when the panel is already in the right mode.
void VLEncryptBaseWindowCtrl::showInputKeyView(bool inputMode) {
  auto panel = inputKeyViewCtrl();
  window_->setAlertView(panel->view());
  panel->updateToInputKeyMode(inputMode);
  if (!inputMode) {
    generateBackupKey();
    panel->showLoadingIndicator(true);
  }
  onShowInputKeyView(inputMode);
}

// Reads the member directly, since the getter would create the panel just to answer the question.
// The panel must also hold the slot, because another panel may have replaced it.
bool VLEncryptBaseWindowCtrl::isShowingKeyView() const {
  return inputKeyViewCtrl_ && window_->alertView() == inputKeyViewCtrl_->view() && window_->hostWindow();
}

bool VLEncryptBaseWindowCtrl::isShowingAddKeyView() const {
  return isShowingKeyView() && !inputKeyViewCtrl_->isInputKeyMode();
}

void VLEncryptBaseWindowCtrl::showMoreInfoView(const std::shared_ptr<NSObject>& info) {
  if (!moreInfoViewCtrl_) {
    moreInfoViewCtrl_ = VLEncryptMoreInfoViewCtrl::make();
    // Set once, as the panel is kept for later calls; the state of the Add button is copied anew
    // at each showing.
    moreInfoViewCtrl_->setDelegate(std::weak_ptr<VLEncryptMoreInfoDelegate>(strongSelf(this)));
  }
  window_->setAlertView(moreInfoViewCtrl_->view());
  moreInfoViewCtrl_->setIsAddKeyEnable(bottomView_->isAddButtonEnabled());
  moreInfoViewCtrl_->updateUIWithInfo(info);
}

// The confirm action is replaced on every call and kept by the alert panel, so callers should
// capture this controller weakly.
void VLEncryptBaseWindowCtrl::showAlertViewWithContent(const std::string& content, bool isRedConfirm,
                                                       std::function<void()> actionConfirm) {
  if (!alertViewCtrl_) alertViewCtrl_ = std::make_shared<VLEncryptAlertCtrl>();
  window_->setAlertView(alertViewCtrl_->view());
  alertViewCtrl_->setConfirmAction(std::move(actionConfirm));
  alertViewCtrl_->showContent(content, isRedConfirm);
}

void VLEncryptBaseWindowCtrl::showSaveLoadingIndicator(bool show) { bottomView_->showSaveLoadingIndicator(show); }

bool VLEncryptBaseWindowCtrl::isSaveLoadingForTesting() const { return bottomView_->saveButton()->isLoading(); }

// The bar's buttons share this one handler and are told apart by their tag; an unknown tag does
// nothing.
void VLEncryptBaseWindowCtrl::onButtonClicked(VLButton& sender) {
  switch (sender.tag()) {
    case VLEncryptButtonTypeCancel:
      close();
      break;
    case VLEncryptButtonTypeEnter:
      showInputKeyView(true);
      break;
    case VLEncryptButtonTypeAdd:
      showInputKeyView(false);
      break;
    case VLEncryptButtonTypeSave:
      onSaveButtonClicked();
      break;
    default:
      break;
  }
}

// Add and Enter are usable only while every device is ticked: with one of three unticked the count
// is 1 and both go off. When the lock is set the ticks have no say, otherwise ticking the last
// device would enable buttons that were disabled for another reason.
void VLEncryptBaseWindowCtrl::onEncryptCheckButtonClick(NSButton&) {
  if (disabledKeyButtons_) return;
  bool allTicked = infoContentView_->getAllUnCheckedDevicesCount() == 0;
  bottomView_->enableButtons(allTicked, {VLEncryptButtonTypeAdd, VLEncryptButtonTypeEnter});
}

void VLEncryptBaseWindowCtrl::focusOnButtonWhenTab() {
  window_->makeFirstResponder(bottomView_->getFirstFocusButton());
}

// Closing the platform window from close() can lead back here; closing_ is still true then, so no
// second round starts.
void VLEncryptBaseWindowCtrl::windowWillClose(const NSNotification&) {
  if (!closing_) close();
}

void VLEncryptBaseWindowCtrl::close() {
  if (closing_) return;
  closing_ = true;
  // A closed window keeps no key: the panel empties its fields and its slot.
  if (inputKeyViewCtrl_) inputKeyViewCtrl_->close();
  showSaveLoadingIndicator(false);
  toastCoordinator()->removeAllToasts();
  // The host lets go of the window before the window itself closes; a host that is no
  // VLAlertWindowHost has nothing to detach.
  if (auto host = window_->hostWindow())
    if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertWindow(nullptr);
  window_->close();
  // Cleared at the end so that the same controller can be shown and closed again.
  closing_ = false;
}
