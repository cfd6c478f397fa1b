/*
 * Lets tests read the My Account page's device lists as plain values and press their buttons. The
 * readers walk the live views and return nullopt when the part they describe is not showing, so
 * absent differs from empty. Rows are reached through card and olderRow, which the readers and
 * click share. click and answerConfirmation give a refusal with its reason when the button asked
 * for cannot be pressed. The confirmation is read from a shared alert, not from the page.
 */
#include "testing/Account/AccountDevicesTestApi.h"

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLScrollView.h"
#include "Starling/VLTableView.h"

namespace velt_testing {

namespace {
std::string imageName(const std::shared_ptr<NSImage>& image) { return image ? image->name() : ""; }
}  // namespace

// The last argument asks the table to make the cell if it has none yet, so rows scrolled out of
// sight can be read too. Null when the cell is of another class.
std::shared_ptr<VLSWhereSignCellView> AccountDevicesTestApi::card(std::int64_t row) const {
  return std::dynamic_pointer_cast<VLSWhereSignCellView>(
      page_->whereSignListView()->infoTableView()->viewAtColumnRow(0, row, true));
}

std::shared_ptr<VLSettingAccountDeviceCellView> AccountDevicesTestApi::olderRow(std::int64_t row) const {
  auto table = page_->tabDeviceList();
  return table ? std::dynamic_pointer_cast<VLSettingAccountDeviceCellView>(table->viewAtColumnRow(0, row, true))
               : nullptr;
}

// -1 stands for no window, for a first responder that is not a view, and for a view outside the
// table's rows.
std::int64_t AccountDevicesTestApi::focusedRow() const {
  auto window = page_->view()->window();
  auto responder = window ? std::dynamic_pointer_cast<NSView>(window->firstResponder()) : nullptr;
  return responder ? page_->whereSignListView()->infoTableView()->rowForView(responder.get()) : -1;
}

std::optional<AccountDevicesTestApi::Sessions> AccountDevicesTestApi::sessions() const {
  auto list = page_->whereSignListView();
  // A list that is showing but has no rows still gives a value, with cards empty.
  if (!list->superview() || list->isHidden()) return std::nullopt;
  Sessions s;
  auto& table = *list->infoTableView();
  for (std::int64_t r = 0; r < table.numberOfRows(); ++r) {
    auto cell = card(r);
    // A skipped row leaves a gap, so each card carries its own row number instead of relying on
    // its place in cards.
    if (!cell || !cell->viewInfo()) continue;
    const auto& m = *cell->viewInfo();
    auto button = cell->signOutButton();
    std::vector<std::string> lines = {m.deviceName(), m.lastLoginTime()};
    // The text comes from the model, but the views decide which lines count: two when the OS label
    // is hidden, four when it shows, five when the hardware label is also in a view.
    if (!cell->osLabel()->isHidden()) {
      if (cell->deviceHardwareLabel()->superview()) lines.push_back(m.deviceHardware());
      lines.push_back(m.location());
      lines.push_back(m.os());
    }
    s.cards.push_back({r,
                       list->tableViewHeightOfRow(table, r),
                       imageName(cell->deviceTypeImageView()->image()),
                       lines,
                       cell->toolTip(),
                       {button->isEnabled(), button->isHidden(), button->toolTip(), button->accessibilityLabel()}});
  }
  s.signOutAllHidden = list->signOutAllButton()->isHidden();
  s.signOutAllEnabled = list->signOutAllButton()->isEnabled();
  auto encrypt = list->encryptButton();
  s.encryptButton = encrypt && encrypt->superview() == list;
  s.keyMonitor = list->hasKeyDownMonitor();
  s.focus = focusedRow();
  s.scroller = list->scrollView()->hasVerticalScroller();
  return s;
}

std::optional<AccountDevicesTestApi::Older> AccountDevicesTestApi::older() const {
  auto all = page_->btnSignOutAll();
  // The sign-out-all button stands for the whole older list: unless it shows, nothing is reported,
  // whatever the table holds. A missing table only leaves rows empty.
  if (!all || !all->superview() || all->isHidden()) return std::nullopt;
  Older o;
  o.signOutAllEnabled = all->isEnabled();
  auto table = page_->tabDeviceList();
  for (std::int64_t r = 0; table && r < table->numberOfRows(); ++r) {
    auto cell = olderRow(r);
    if (!cell) continue;
    auto button = cell->actionButton();
    o.rows.push_back({r, imageName(cell->deviceType()->image()), cell->deviceType()->accessibilityDescription(),
                      cell->deviceDescription()->stringValue(), imageName(cell->statusImage()->image()),
                      cell->statusDescription()->stringValue(), button->helpString(), button->isEnabled(),
                      button->isHidden()});
  }
  return o;
}

std::optional<AccountDevicesTestApi::Entrance> AccountDevicesTestApi::entrance() const {
  auto button = page_->encryptButton();
  if (!button || !button->superview()) return std::nullopt;
  auto line = page_->advanceLineView();
  // The frame is in the coordinates of the button's superview, not of the window.
  auto f = button->frame();
  return Entrance{line && line->superview() != nullptr, {f.origin.x, f.origin.y, f.size.width, f.size.height}};
}

std::optional<AccountDevicesTestApi::Confirmation> AccountDevicesTestApi::confirmation() {
  auto alert = VLSConfirmAlert::shared();
  if (!alert->isShown()) return std::nullopt;
  auto& panel = *alert->confirmAlert();
  Confirmation c{panel.messageText(), {}};
  for (const auto& b : panel.buttons()) c.buttons.push_back(b->title());
  return c;
}

// Holds the same names that click branches on, so a new button has to be added in both places.
bool AccountDevicesTestApi::isControl(const std::string& name) {
  for (const char* control : {"signOutButton", "actionButton", "signOutAllButton", "refreshIconButton", "encryptButton",
                              "btnSignOutAll", "refreshButton"})
    if (name == control) return true;
  return false;
}

Result<> AccountDevicesTestApi::click(const std::string& name, std::int64_t row) {
  auto list = page_->whereSignListView();
  std::shared_ptr<NSControl> control;
  if (name == "signOutButton") {
    if (auto cell = card(row)) control = cell->signOutButton();
  } else if (name == "actionButton") {
    if (auto cell = olderRow(row)) control = cell->actionButton();
  } else if (name == "signOutAllButton") {
    control = list->signOutAllButton();
  } else if (name == "refreshIconButton") {
    control = list->refreshIconButton();
  } else if (name == "encryptButton") {
    // Two buttons go by this name; the page's flag picks the list's or the page's own.
    control = page_->enableNewDeviceManagementUI() ? std::shared_ptr<NSControl>(list->encryptButton())
                                                   : page_->encryptButton();
  } else if (name == "btnSignOutAll") {
    control = page_->btnSignOutAll();
  } else if (name == "refreshButton") {
    control = page_->refreshButton();
  }
  // An unknown name, a row without a cell and a button placed in no view all end here. A negative
  // row leaves "at that row" out of the message.
  if (!control || !control->superview())
    return Result<>::refused("the My Account page shows no " + name + (row >= 0 ? " at that row" : ""));
  if (control->isHidden()) return Result<>::refused(name + " is hidden");
  if (!control->isEnabled()) return Result<>::refused(name + " is disabled");
  control->performClick();
  return Result<>::done();
}

Result<std::int64_t> AccountDevicesTestApi::focus() {
  auto window = page_->view()->window();
  if (!window) return Result<std::int64_t>::refused("the My Account page is not on screen");
  // The row is read back from the window after the change, so the result can be -1 when the focus
  // did not land in a row.
  window->makeFirstResponder(page_->whereSignListView());
  return focusedRow();
}

std::optional<Result<>> AccountDevicesTestApi::answerConfirmation(const std::string& title) {
  auto alert = VLSConfirmAlert::shared();
  // Nullopt means no confirmation is up; a refusal means one is up but has no button of that
  // title.
  if (!alert->isShown()) return std::nullopt;
  if (!alert->confirmAlert()->pressButtonForTesting(title))
    return Result<>::refused("the confirmation has no button " + title);
  return Result<>::done();
}

}  // namespace velt_testing
