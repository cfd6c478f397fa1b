/*
 * Shows the account's signed-in sessions as cards in a one-column table, with buttons to refresh,
 * to sign out everywhere and, on request, to set up encryption. The owner pushes session models
 * in, and the table reads them back through its data-source and delegate calls. User actions go
 * out through delegate() and are dropped when there is none. While the view is in a window, a key
 * monitor lets the up and down arrows move the focus between the cards' sign-out buttons. Updating
 * the list, switching the encryption button and handling a card's sign-out belong on the main
 * thread.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"

#include "AppKit/NSWindow.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSDeviceManagementDelegate.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLIconButton.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLScrollView.h"
#include "Starling/VLTableView.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSAccountWhereSignListView;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;
// Space between the table and the bottom buttons while the encryption button shows; without that
// button it is 0.
constexpr double kEncryptScrollGap = 10;
constexpr double kEncryptGap = 8;
// In each pair the last row is 15 shorter than the others: 96 and 81, 76 and 61, 55 and 40.
constexpr double kRowHeight = 96, kLastRowHeight = 81;
constexpr double kNoHardwareRowHeight = 76, kNoHardwareLastRowHeight = 61;
constexpr double kFirstLineRowHeight = 55, kFirstLineLastRowHeight = 40;
constexpr NSOperatingSystemVersion kOverlayScrollerSystem{13, 0, 0};
}  // namespace

std::shared_ptr<Self> Self::make() {
  auto list = std::make_shared<Self>();
  // Kept out of the constructor because build() takes a strong reference to the view, which exists
  // only once make_shared has returned.
  list->build();
  return list;
}

// Covers a view that is destroyed while its monitor is still installed.
Self::~VLSAccountWhereSignListView() { removeKeyDownMonitor(); }

void Self::build() {
  auto self = strongSelf(this);
  // The view owns its buttons, so their actions hold it weakly; a strong capture would keep both
  // alive for good.
  std::weak_ptr<Self> weak = self;

  titleTextFeild_ = VLSLabel::make();
  titleTextFeild_->setStringValue(localizedString(kHeading));
  titleTextFeild_->setFont(fontWithTypograph(6, false));
  addSubview(titleTextFeild_);
  vl_remakeConstraints(titleTextFeild_, [&](Make& m) {
    m.top().equalTo(self, A::Top);
    m.left().equalTo(self, A::Left);
    m.width().equalTo(self, A::Width);
    m.height().equalTo(kHeadingHeight);
  });

  refreshIconButton_ = PVLIconButton::buttonWithImage(resourceNamedImage("setting_refresh"), 2, 0, [weak](NSControl&) {
    if (auto list = weak.lock()) list->refreshIconButtonAction();
  });
  refreshIconButton_->setToolTip(localizedString("Refresh"));
  refreshIconButton_->setAccessibilityHelp(localizedString("Refresh"));
  addSubview(refreshIconButton_);
  vl_remakeConstraints(refreshIconButton_, [&](Make& m) {
    m.top().equalTo(titleTextFeild_, A::Top);
    m.right().equalTo(self, A::Right);
  });

  signOutAllButton_ =
      PVLButton::buttonWithLabel(localizedString("LN_Device_Management_Sign_me_out_of_all_sessions"), 3, 0);
  signOutAllButton_->setToolTip(signOutAllButton_->label());
  signOutAllButton_->setAction([weak](NSControl&) {
    if (auto list = weak.lock()) list->signOutAllButtonAction();
  });
  addSubview(signOutAllButton_);
  vl_remakeConstraints(signOutAllButton_, [&](Make& m) {
    m.right().equalTo(self, A::Right);
    m.bottom().equalTo(self, A::Bottom).offset(-kSignOutAllBottom);
    m.width().greaterThanOrEqualTo(kSignOutAllMinimumWidth);
  });

  infoTableView_ = std::make_shared<VLTableView>();
  infoTableView_->setHeaderView(false);
  infoTableView_->setDataSource(std::weak_ptr<NSTableViewDataSource>(self));
  infoTableView_->setDelegate(std::weak_ptr<NSTableViewDelegate>(self));
  infoTableView_->setBackgroundColor(StarlingColor::vlBackground());
  infoTableView_->addTableColumn(std::make_shared<NSTableColumn>(kColumnIdentifier));
  infoTableView_->setRefusesFirstResponder(true);

  scrollView_ = std::make_shared<VLScrollView>();
  scrollView_->setBorderType(NSNoBorder);
  scrollView_->setDrawsBackground(false);
  scrollView_->setDocumentView(infoTableView_);
  // From system version 13.0.0 on, the table has no vertical scroller of its own.
  scrollView_->setHasVerticalScroller(
      !NSProcessInfo::processInfo().isOperatingSystemAtLeastVersion(kOverlayScrollerSystem));
  addSubview(scrollView_);
  // Comes last because the scroll view is pinned between the heading and the sign-out-all button,
  // which must both exist.
  pinScrollBottom(0);
}

// States all four edges each time, as the constraints are remade and not edited. An offset of 10
// ends the table 10 above the sign-out-all button; 0 makes them touch.
void Self::pinScrollBottom(double offset) {
  auto self = strongSelf(this);
  vl_remakeConstraints(scrollView_, [&](Make& m) {
    m.top().equalTo(titleTextFeild_, A::Bottom);
    m.left().equalTo(self, A::Left);
    m.right().equalTo(self, A::Right);
    m.bottom().equalTo(signOutAllButton_, A::Top).offset(-offset);
  });
}

void VLSAccountWhereSignListView::updateSignDeviceInfoWithInfos(
    std::vector<std::shared_ptr<VLSWhereSignViewModel>> infos) {
  VL_CHECK_MAIN_THREAD();
  // Stored before the reload, since the row count, the heights and the cards are all read from
  // this array.
  signDeviceInfoArray_ = std::move(infos);
  infoTableView_->reloadData();
}

// A row out of range, or any row before the first update, gets a new blank model instead of null.
std::shared_ptr<VLSWhereSignViewModel> Self::currentDeviceInfoWithRow(std::int64_t row) const {
  if (signDeviceInfoArray_ && row >= 0 && row < static_cast<std::int64_t>(signDeviceInfoArray_->size()))
    return (*signDeviceInfoArray_)[static_cast<std::size_t>(row)];
  return std::make_shared<VLSWhereSignViewModel>();
}

void Self::refreshEncryptButton(bool show) {
  VL_CHECK_MAIN_THREAD();
  if (!show) {
    // Only taken out of the view; the object and its action are kept for the next show.
    if (encryptButton_) encryptButton_->removeFromSuperview();
    pinScrollBottom(0);
    return;
  }
  // Already in place, so repeated calls to show don't add the constraint at the end a second time.
  if (encryptButton_ && encryptButton_->superview().get() == this) return;
  if (!encryptButton_) {
    encryptButton_ = PVLButton::buttonWithLabel(localizedString("LN_Device_Management_386882"), 1, 0);
    std::weak_ptr<Self> weak = strongSelf(this);
    encryptButton_->setAction([weak](NSControl&) {
      auto list = weak.lock();
      // The delegate is looked up at click time, so one set after the button was made is still
      // reached.
      if (auto d = list ? list->delegate() : nullptr) d->deviceManagementEncryptButtonClick();
    });
  }
  auto self = strongSelf(this);
  pinScrollBottom(kEncryptScrollGap);
  // Must come before the constraints below, which tie the button to its parent and to a sibling
  // and so need a common ancestor.
  addSubview(encryptButton_);
  vl_remakeConstraints(encryptButton_, [&](Make& m) {
    m.left().equalTo(self, A::Left);
    m.centerY().equalTo(signOutAllButton_, A::CenterY);
    m.width().greaterThanOrEqualTo(kEncryptMinimumWidth);
  });
  // Added to the constraints from build(), not remade, so the button keeps its right, bottom and
  // minimum width. The two buttons stay at least 8 apart however long their labels are.
  vl_makeConstraints(signOutAllButton_,
                     [&](Make& m) { m.left().greaterThanOrEqualTo(encryptButton_, A::Right).offset(kEncryptGap); });
}

std::int64_t Self::numberOfRowsInTableView(NSTableView&) {
  // Before the first update there is no array, which counts as zero rows.
  return signDeviceInfoArray_ ? static_cast<std::int64_t>(signDeviceInfoArray_->size()) : 0;
}

// The first-line-only case is tested first, so a model with both flags set gets 55, not 76. With
// three rows, row 2 is the last, and with neither flag set its height is 81.
double Self::tableViewHeightOfRow(NSTableView&, std::int64_t row) {
  auto count = numberOfRowsInTableView(*infoTableView_);
  if (count == 0 || row < 0 || row >= count) return kRowHeight;
  const auto& model = *(*signDeviceInfoArray_)[static_cast<std::size_t>(row)];
  bool last = row == count - 1;
  if (model.needHidenUnkonwnInfo()) return last ? kFirstLineLastRowHeight : kFirstLineRowHeight;
  if (model.disableShowHardwareInfo()) return last ? kNoHardwareLastRowHeight : kNoHardwareRowHeight;
  return last ? kLastRowHeight : kRowHeight;
}

std::shared_ptr<NSView> Self::tableViewViewForTableColumn(NSTableView&, NSTableColumn*, std::int64_t row) {
  // A new card for each call, so no state carries over from another row.
  auto cell = VLSWhereSignCellView::make();
  cell->setDelegate(std::weak_ptr<VLSWhereSignCellDelegate>(strongSelf(this)));
  cell->setCellRow(row);
  auto count = numberOfRowsInTableView(*infoTableView_);
  if (row >= 0 && row < count) {
    const auto& model = (*signDeviceInfoArray_)[static_cast<std::size_t>(row)];
    if (row == count - 1) cell->setIsLastOne(true);
    cell->refreshInfo(model);
    cell->hiddenUnknowInfoIfNeed(model->needHidenUnkonwnInfo());
  }
  // Copied when the card is made. newCardCanSignOut predicts this state for rows without a card,
  // so the two must change together.
  cell->signOutButton()->setHidden(signOutAllButton_->isHidden());
  return cell;
}

// Tries rows from start in steps of direction, 1 or -1, until it finds a usable sign-out button. A
// start of -1 or of the row count ends the loop at once with false, so callers may pass a
// neighbouring row unchecked.
bool Self::focusStep(std::int64_t start, int direction) {
  auto count = numberOfRowsInTableView(*infoTableView_);
  auto win = window();
  if (count == 0 || !win) return false;
  for (auto r = start; r >= 0 && r < count; r += direction) {
    // A row not made yet is made only when its card would take the focus, so
    // a walk past many rows (a long list of disabled or hidden buttons) makes
    // no cards on the way.
    if (!infoTableView_->rowViewAtRow(r, false) && !newCardCanSignOut(r)) continue;
    // Makes the card if needed; the test above has already ruled out new cards that could not take
    // the focus.
    auto cell = std::dynamic_pointer_cast<VLSWhereSignCellView>(infoTableView_->viewAtColumnRow(0, r, true));
    if (!cell) continue;
    auto& button = cell->signOutButton();
    if (!button->isEnabled() || button->isHidden()) continue;
    infoTableView_->scrollRowToVisible(r);
    // The window's answer is final: if it refuses this button, no further row is tried.
    return win->makeFirstResponder(button);
  }
  return false;
}

// Indexes without a check, so the row must be in range, as it is inside focusStep's loop.
bool Self::newCardCanSignOut(std::int64_t row) const {
  // As tableViewViewForTableColumn and the card's refreshInfo set the button:
  // disabled for this session, hidden with the sign-out-all button.
  return !(*signDeviceInfoArray_)[static_cast<std::size_t>(row)]->currentSession() && !signOutAllButton_->isHidden();
}

// Hands the focus on to a card's button when one can take it. The search runs from the selected
// row to the end, then over the whole list: with row 3 of 5 selected it tries 3 and 4, then 0 to
// 4. If no button takes it, the base view decides.
bool Self::becomeFirstResponder() {
  if (numberOfRowsInTableView(*infoTableView_) > 0) {
    auto selected = infoTableView_->selectedRow();
    if (focusStep(selected >= 0 ? selected : 0, 1) || focusStep(0, 1)) return true;
  }
  return VLBaseView::becomeFirstResponder();
}

void Self::viewDidMoveToWindow() {
  // Leaving a window takes the monitor out, so a detached view stops watching keys.
  if (!window()) return removeKeyDownMonitor();
  // Moving straight from one window to another keeps the monitor; a second one would handle each
  // arrow key twice. handleKeyDown asks for the current window each time, so the old monitor still
  // fits.
  if (keyDownMonitor_) return;
  std::weak_ptr<Self> weak = strongSelf(this);
  keyDownMonitor_ = NSEventMonitoringCenter::addKeyDownMonitor([weak](const NSEvent& event) -> std::optional<NSEvent> {
    auto list = weak.lock();
    // If the view is gone, the event goes on unchanged.
    return list ? list->handleKeyDown(event) : std::optional<NSEvent>(event);
  });
}

void Self::removeKeyDownMonitor() {
  if (!keyDownMonitor_) return;
  NSEventMonitoringCenter::removeMonitor(*keyDownMonitor_);
  // Makes a repeated call harmless, as both leaving the window and the destructor come here.
  keyDownMonitor_.reset();
}

// Returns the event to let it go on, or nullopt to swallow it. An arrow is swallowed only when the
// focus has moved: up on row 0 calls focusStep(-1, -1), gets false, and the event goes on.
std::optional<NSEvent> Self::handleKeyDown(const NSEvent& event) {
  auto win = window();
  // Keys meant for another window are not this list's.
  if (!win || event.window != win.get()) return event;
  auto responder = std::dynamic_pointer_cast<NSView>(win->firstResponder());
  // Arrows act only while the focus is inside the table, so they keep their usual meaning in the
  // rest of the window.
  if (!responder || !responder->isDescendantOf(infoTableView_.get())) return event;
  auto row = infoTableView_->rowForView(responder.get());
  if (row < 0) return event;
  if (event.keyCode == kUpArrow && focusStep(row - 1, -1)) return std::nullopt;
  if (event.keyCode == kDownArrow && focusStep(row + 1, 1)) return std::nullopt;
  return event;
}

void Self::cellSignOutButtonDidClick(std::int64_t row, bool isSignOut,
                                     const std::shared_ptr<VLSWhereSignViewModel>& shown) {
  VL_CHECK_MAIN_THREAD();
  auto d = delegate();
  if (!d) return;
  // The list may have been replaced since the card was made, so the row number alone could name
  // another session. The row must still hold the very same model object; a new object with equal
  // contents does not count.
  bool stillShown = signDeviceInfoArray_ && row >= 0 && row < static_cast<std::int64_t>(signDeviceInfoArray_->size()) &&
                    (*signDeviceInfoArray_)[static_cast<std::size_t>(row)] == shown;
  if (!stillShown) {
    VLSettingLog("row %lld no longer shows the session that was confirmed; nothing is signed out",
                 static_cast<long long>(row));
    return;
  }
  d->deviceManagementSignOutClickWithRow(row, isSignOut);
}

void Self::refreshIconButtonAction() {
  if (auto d = delegate()) d->deviceManagementRefreshClick();
}

// Asks for confirmation first; the delegate hears nothing if the user cancels.
void Self::signOutAllButtonAction() {
  VLSConfirmAlertInfo info{localizedString("LN_Device_Management_Sign_out_all_sessions"),
                           localizedString("LN_Device_Management_This_will_sign_you_out_of_all_sessions"),
                           localizedString("LN_SignOut_NewIM"),
                           localizedString("LN_Setting_Privacy_Alert_Cancel_257741")};
  // The alert is a shared object and may outlast this view, so its callback holds the view weakly
  // and does nothing once the view or its delegate is gone.
  std::weak_ptr<Self> weak = strongSelf(this);
  VLSConfirmAlert::shared()->show(
      info,
      [weak] {
        auto list = weak.lock();
        if (auto d = list ? list->delegate() : nullptr) d->deviceManagementSignOutAllSession();
      },
      [] {});
}
