/*
 * Finds an encryption window among the few that can exist and works it through its controller.
 * target() picks the window, the action methods check that a control is really on show before
 * clicking it, and state() copies the window's contents into plain values. The window has one slot
 * for a panel or alert, and slotOf() is the shared test of what fills it; the actions on a panel
 * or alert rely on it.
 */
#include "testing/Encrypt/EncryptWindowTestApi.h"

#include <utility>

#include "AppKit/NSTableView.h"
#include "AppKit/NSTextField.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"
#include "Encrypt/MoreInfo/VLMoreInfoHeadView.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Kestrel/VLNOutlineView.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextView.h"
#include "testing/Keys.h"

namespace velt_testing {

namespace {

using Window = EncryptWindowTestApi::Window;

// The order matters: callers walk the list from the front and stop at the first match, so it runs
// escrow, main, settings, outline. The escrow manager is asked for only when one already exists,
// and settings and outline are left out when null.
std::vector<std::pair<Window, std::shared_ptr<VLEncryptBaseWindowCtrl>>> namedWindows(
    const std::shared_ptr<VLEncryptBaseWindowCtrl>& outline) {
  std::vector<std::pair<Window, std::shared_ptr<VLEncryptBaseWindowCtrl>>> out;
  auto mgr = VLEncryptIdentifyMgr::shared();
  if (mgr->hasEscrowServiceMgr()) out.emplace_back(Window::Escrow, mgr->escrowServiceMgr()->windowCtrl());
  out.emplace_back(Window::Main, mgr->windowCtrl());
  if (auto setting = mgr->settingEncryptWindowCtrl()) out.emplace_back(Window::Settings, setting);
  if (outline) out.emplace_back(Window::Outline, outline);
  return out;
}

// Compares the slot's view with each controller's view. A controller that merely exists proves
// nothing, as its view may not be the one in the slot; a view that matches none of the three is
// reported as Other.
EncryptWindowTestApi::Slot slotOf(VLEncryptBaseWindowCtrl& ctrl) {
  using Slot = EncryptWindowTestApi::Slot;
  auto view = ctrl.window()->alertView();
  if (!view) return Slot::Empty;
  if (auto key = ctrl.existingInputKeyViewCtrl(); key && key->view() == view) return Slot::KeyPanel;
  if (auto more = ctrl.moreInfoViewCtrl(); more && more->view() == view) return Slot::MoreInfoPanel;
  if (auto alert = ctrl.alertViewCtrl(); alert && alert->view() == view) return Slot::Alert;
  return Slot::Other;
}

EncryptWindowTestApi::MoreInfo moreInfoOf(VLEncryptMoreInfoViewCtrl& more) {
  EncryptWindowTestApi::MoreInfo out;
  for (const auto& r : more.infoArray()) out.rows.push_back({r->title(), r->desc(), r->cellHeight()});
  auto head = more.headView();
  out.headerShown = !head->isHidden();
  // With the header hidden, its texts stay empty and addKey stays false, whatever the header's
  // subviews hold.
  if (out.headerShown) {
    out.headerTitle = head->titleLabel()->stringValue();
    out.headerText = head->descTxtView()->textStorage().string();
    out.addKey = !head->addKeyButton()->isHidden();
  }
  return out;
}

}  // namespace

EncryptWindowTestApi::EncryptWindowTestApi(std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl) : ctrl_(std::move(ctrl)) {}

// A window asked for by kind is returned even when it is not shown; nullopt then means that kind
// is not in the list. Only the search without a kind looks at what is on screen.
std::optional<EncryptWindowTestApi> EncryptWindowTestApi::target(
    std::optional<Window> which, const std::shared_ptr<VLEncryptBaseWindowCtrl>& outline) {
  auto windows = namedWindows(outline);
  if (which) {
    for (auto& [kind, w] : windows)
      if (kind == *which) return EncryptWindowTestApi(w);
    return std::nullopt;
  }
  for (auto& [kind, w] : windows) {
    if (!w->isShown()) continue;
    bool hosts = false;
    // A window hosting another shown window lies beneath it, so it is passed over. If Main is
    // hosted by Escrow's window and both are shown, Escrow comes first in the list but is skipped,
    // and Main is returned. Comparing controllers keeps a window from being tested against itself,
    // even if it is listed under two kinds.
    for (auto& [other, o] : windows)
      hosts = hosts || (o != w && o->isShown() && o->window()->hostWindow() == w->window());
    if (!hosts) return EncryptWindowTestApi(w);
  }
  return std::nullopt;
}

// A key panel controller can exist while its view is off screen, so the view must also be in a
// window to count.
std::shared_ptr<VLEncryptKeyViewCtrl> EncryptWindowTestApi::shownKeyPanel(
    const std::shared_ptr<VLEncryptBaseWindowCtrl>& outline) {
  for (auto& [kind, w] : namedWindows(outline))
    if (auto panel = w->existingInputKeyViewCtrl(); panel && panel->view()->window()) return panel;
  return nullptr;
}

Result<> EncryptWindowTestApi::press(BarButton which) {
  // Indexed by BarButton's value, so the two orders must match: Add is 2 and picks
  // VLEncryptButtonTypeAdd. A new enumerator needs its entry at the same place here.
  static const VLEncryptButtonType kTypes[] = {VLEncryptButtonTypeCancel, VLEncryptButtonTypeEnter,
                                               VLEncryptButtonTypeAdd, VLEncryptButtonTypeSave};
  auto button = ctrl_->bottomView()->getButtonWithType(kTypes[static_cast<int>(which)]);
  // A button can be fetched by type without being in the bar; having no superview tells that it is
  // not shown. The bar's own block on events is tested next, as a button may be enabled while the
  // bar ignores clicks.
  if (!button->superview()) return Result<>::refused("the bar does not show it");
  if (ctrl_->bottomView()->vlIgnoreEvent()) return Result<>::refused("the bar takes no clicks");
  if (!button->isEnabled()) return Result<>::refused("the button is disabled");
  button->performClick();
  return Result<>::done();
}

Result<> EncryptWindowTestApi::moreInfo(long row) {
  // As in the list's tick(), a cell that has not been made is not created here, and the row is
  // refused.
  auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(
      ctrl_->infoContentView()->outlineView()->viewAtColumn(0, row, false));
  auto button = cell ? cell->moreInfoButton() : nullptr;
  if (!button || button->isHidden()) return Result<>::refused("no more-info button on that row");
  button->performClick();
  return Result<>::done();
}

Result<> EncryptWindowTestApi::addKey() {
  auto more = ctrl_->moreInfoViewCtrl();
  // Both tests are needed: the controller may exist while the slot holds something else, such as
  // the key panel.
  if (!more || slotOf(*ctrl_) != Slot::MoreInfoPanel) return Result<>::refused("no more-info panel shown");
  auto button = more->headView()->addKeyButton();
  if (button->isHidden()) return Result<>::refused("no add-key button");
  button->performClick();
  return Result<>::done();
}

// Uses the same slot test as addKey(), but clicks the panel's confirm button.
Result<> EncryptWindowTestApi::done() {
  auto more = ctrl_->moreInfoViewCtrl();
  if (!more || slotOf(*ctrl_) != Slot::MoreInfoPanel) return Result<>::refused("no more-info panel shown");
  if (more->confirmButton()->isHidden()) return Result<>::refused("no add-key button");
  more->confirmButton()->performClick();
  return Result<>::done();
}

// The alert is looked for before the title is read, so a bad title with no alert up gives "no
// alert shown". Titles match exactly, including case. Confirm goes through the button's click,
// while Cancel calls the controller's handler directly.
Result<> EncryptWindowTestApi::answerAlert(const std::string& title) {
  auto alert = ctrl_->alertViewCtrl();
  if (!alert || slotOf(*ctrl_) != Slot::Alert) return Result<>::refused("no alert shown");
  if (title == "Confirm")
    alert->confirmButton()->performClick();
  else if (title == "Cancel")
    alert->onCancel();
  else
    return Result<>::refused("unknown alert button");
  return Result<>::done();
}

void EncryptWindowTestApi::escape() { ctrl_->window()->sendKeyDown(kKeyEscape); }

EncryptOutlineTestApi EncryptWindowTestApi::list() const { return EncryptOutlineTestApi(ctrl_->infoContentView()); }

EncryptWindowTestApi::State EncryptWindowTestApi::state() const {
  State s;
  auto& current = ctrl_->bottomView()->currentButtons();
  // The bar keeps its buttons from right to left, so they are walked backwards: a bar holding
  // Enter, Cancel is reported as Cancel, Enter.
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    auto loading = std::dynamic_pointer_cast<VLLoadingButton>(*it);
    // A button that is not a VLLoadingButton reports loading as false.
    s.buttons.push_back({(*it)->title(), (*it)->isEnabled(), loading && loading->isLoading()});
  }
  for (const auto& t : ctrl_->toastCoordinator()->toasts()) s.toasts.push_back(t->information());
  s.shown = ctrl_->isShown();
  s.type = static_cast<int>(ctrl_->currentType());
  s.title = ctrl_->topView()->titleLabel()->stringValue();
  s.text = ctrl_->topView()->contentText().string();
  s.slot = slotOf(*ctrl_);
  // slotOf() names a panel only after finding its controller, so the controller is not null in
  // these two lines. At most one of moreInfo and alert is filled.
  if (s.slot == Slot::MoreInfoPanel) s.moreInfo = moreInfoOf(*ctrl_->moreInfoViewCtrl());
  if (s.slot == Slot::Alert) s.alert = ctrl_->alertViewCtrl()->content();
  return s;
}

std::string EncryptWindowTestApi::tree() const {
  auto window = ctrl_->window();
  std::string tree = window->contentView()->describeTree();
  // The slot's content lives in a window of its own, so its tree is appended after the main one
  // when that window exists.
  if (auto slot = window->alertViewWindow()) tree += slot->contentView()->describeTree();
  return tree;
}

}  // namespace velt_testing
