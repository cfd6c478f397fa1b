// The My Account page's lists and encryption entrance in the tabs hook:
// {"op": "account-devices"} answers the sessions list's cards, the older
// list's rows, the entrance and an open confirmation; "account-devices-click"
// {"control", "row"} presses signOutButton (a card's, by row), signOutAllButton,
// refreshIconButton, encryptButton (the list's in the sessions mode, else the
// page's), btnSignOutAll, refreshButton or actionButton (an older row's);
// "account-confirm" {"title"} presses the confirmation's button. Rows are
// asked for with make-if-necessary: a table makes only the rows that show,
// and the lists print whole.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceCellView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLScrollView.h"
#include "Starling/VLTableView.h"

namespace {
using Page = VLSettingAccountViewController;

std::string imageName(const std::shared_ptr<NSImage>& image) { return image ? image->name() : ""; }

// Reads the sessions table row by row from the cells it makes. Texts come from the cell's view
// info, while icon, tips and button state come from the views.
nlohmann::json cards(Page& page) {
  auto list = page.whereSignListView();
  auto& table = *list->infoTableView();
  nlohmann::json out = nlohmann::json::array();
  for (std::int64_t r = 0; r < table.numberOfRows(); ++r) {
    auto cell = std::dynamic_pointer_cast<VLSWhereSignCellView>(table.viewAtColumnRow(0, r, true));
    // A row without a card, or a card without its info, is left out, but "row" keeps the table's
    // own index. If row 0 is skipped, the first card printed has row 1, and 1 is what
    // account-devices-click takes for it.
    if (!cell || !cell->viewInfo()) continue;
    const auto& m = *cell->viewInfo();
    auto button = cell->signOutButton();
    nlohmann::json lines = {m.deviceName(), m.lastLoginTime()};
    // Name and login time are always printed; the rest follows the OS label. Hidden, it leaves 2
    // lines; shown, it adds location and OS for 4, and the hardware between them and the login
    // time for 5 when that label is in the card.
    if (!cell->osLabel()->isHidden()) {
      if (cell->deviceHardwareLabel()->superview()) lines.push_back(m.deviceHardware());
      lines.push_back(m.location());
      lines.push_back(m.os());
    }
    out.push_back({{"row", r},
                   {"height", list->tableViewHeightOfRow(table, r)},
                   {"icon", imageName(cell->deviceTypeImageView()->image())},
                   {"lines", lines},
                   {"tip", cell->toolTip()},
                   {"signOut",
                    {{"enabled", button->isEnabled()},
                     {"hidden", button->isHidden()},
                     {"tip", button->toolTip()},
                     {"label", button->accessibilityLabel()}}}});
  }
  return out;
}

// The card whose sign-out button has the keyboard, or -1.
std::int64_t focusedRow(Page& page) {
  // A page in no window, or a first responder that is not a view, gives -1 without asking the
  // table.
  auto window = page.view()->window();
  auto responder = window ? std::dynamic_pointer_cast<NSView>(window->firstResponder()) : nullptr;
  return responder ? page.whereSignListView()->infoTableView()->rowForView(responder.get()) : -1;
}

// Unlike the cards, an older row's texts are read from its own labels, so they are what the row
// displays. A page without this table gives an empty array, not an error.
nlohmann::json olderRows(Page& page) {
  nlohmann::json out = nlohmann::json::array();
  auto table = page.tabDeviceList();
  if (!table) return out;
  for (std::int64_t r = 0; r < table->numberOfRows(); ++r) {
    auto cell = std::dynamic_pointer_cast<VLSettingAccountDeviceCellView>(table->viewAtColumnRow(0, r, true));
    if (!cell) continue;
    auto button = cell->actionButton();
    out.push_back({{"row", r},
                   {"icon", imageName(cell->deviceType()->image())},
                   {"type", cell->deviceType()->accessibilityDescription()},
                   {"name", cell->deviceDescription()->stringValue()},
                   {"presence", imageName(cell->statusImage()->image())},
                   {"status", cell->statusDescription()->stringValue()},
                   {"help", button->helpString()},
                   {"enabled", button->isEnabled()},
                   {"hidden", button->isHidden()}});
  }
  return out;
}

// Each part is added only when its own test passes, so a missing key means that part is not
// showing, and an empty answer is valid for a built page. The parts are tested independently of
// one another.
nlohmann::json devices(const nlohmann::json&) {
  auto page = VLSettingAccountTab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  nlohmann::json answer;
  auto list = page->whereSignListView();
  if (list->superview() && !list->isHidden()) {
    // The encryptButton flag is true only while the button is a direct child of the list; one that
    // exists but was not added, or sits in another view, prints false.
    auto encrypt = list->encryptButton();
    answer["sessions"] = {{"cards", cards(*page)},
                          {"signOutAll",
                           {{"hidden", list->signOutAllButton()->isHidden()},
                            {"enabled", list->signOutAllButton()->isEnabled()}}},
                          {"encryptButton", encrypt && encrypt->superview() == list},
                          {"keyMonitor", list->hasKeyDownMonitor()},
                          {"focus", focusedRow(*page)},
                          {"scroller", list->scrollView()->hasVerticalScroller()}};
  }
  // The sign-out-all button stands for the whole older list here: while it is absent or hidden,
  // the rows are not printed either.
  if (auto all = page->btnSignOutAll(); all && all->superview() && !all->isHidden())
    answer["older"] = {{"rows", olderRows(*page)}, {"signOutAllEnabled", all->isEnabled()}};
  // The entrance counts as present once its button is in a view. The frame is printed as x, y,
  // width, height, and the line flag tells whether the separator is in a view too.
  if (auto button = page->encryptButton(); button && button->superview()) {
    auto f = button->frame();
    auto line = page->advanceLineView();
    answer["entrance"] = {{"line", line && line->superview() != nullptr},
                          {"frame", {f.origin.x, f.origin.y, f.size.width, f.size.height}}};
  }
  // The confirmation is a shared object, not the page's, so it is looked up separately from both
  // lists. The titles printed are the ones account-confirm takes.
  auto alert = VLSConfirmAlert::shared();
  if (alert->isShown()) {
    auto& panel = *alert->confirmAlert();
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& b : panel.buttons()) buttons.push_back(b->title());
    answer["confirmation"] = {{"message", panel.messageText()}, {"buttons", buttons}};
  }
  return answer;
}

// Works in two steps: the name picks a control, then one set of checks decides whether it can be
// pressed. An unlisted name answers "unknown"; a listed one that cannot be pressed answers "error"
// with the reason.
nlohmann::json click(const nlohmann::json& request) {
  auto page = VLSettingAccountTab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  NSJSONPayload payload(request);
  auto name = payload.string("control").value_or("");
  // Only signOutButton and actionButton use the row. For other controls it does not change what is
  // pressed, though a row of 0 or more still adds "at that row" to the error for a missing
  // control.
  auto row = payload.integer<std::int64_t>("row").value_or(-1);
  auto list = page->whereSignListView();
  std::shared_ptr<NSControl> control;
  if (name == "signOutButton") {
    if (auto cell = std::dynamic_pointer_cast<VLSWhereSignCellView>(list->infoTableView()->viewAtColumnRow(0, row, true)))
      control = cell->signOutButton();
  } else if (name == "actionButton") {
    auto table = page->tabDeviceList();
    if (auto cell = table ? std::dynamic_pointer_cast<VLSettingAccountDeviceCellView>(table->viewAtColumnRow(0, row, true)) : nullptr)
      control = cell->actionButton();
  } else if (name == "signOutAllButton") {
    control = list->signOutAllButton();
  } else if (name == "refreshIconButton") {
    control = list->refreshIconButton();
  } else if (name == "encryptButton") {
    // The mode flag picks the button, not what is on screen; the superview check below still
    // refuses a button that is in no view. The cast gives the conditional one type, whatever
    // button classes the two calls return.
    control = page->enableNewDeviceManagementUI() ? std::shared_ptr<NSControl>(list->encryptButton()) : page->encryptButton();
  } else if (name == "btnSignOutAll") {
    control = page->btnSignOutAll();
  } else if (name == "refreshButton") {
    control = page->refreshButton();
  } else {
    return {{"unknown", name}};
  }
  // This test comes first because the two after it dereference control, which is still null when
  // the row gave no cell or the page has no such button.
  if (!control || !control->superview()) return {{"error", "the My Account page shows no " + name + (row >= 0 ? " at that row" : "")}};
  if (control->isHidden()) return {{"error", name + " is hidden"}};
  if (!control->isEnabled()) return {{"error", name + " is disabled"}};
  // The click's outcome is not read back, so "clicked" means only that the checks passed and the
  // click was sent. A confirmation it opens is seen by asking account-devices again.
  control->performClick();
  return {{"clicked", name}};
}

// The keyboard moves into the list, as a tab into it does.
nlohmann::json focus(const nlohmann::json&) {
  // This needs more than the other operations: a loaded view is not enough, since the first
  // responder belongs to a window.
  auto page = VLSettingAccountTab::shared()->settingItem();
  auto window = page && page->isViewLoaded() ? page->view()->window() : nullptr;
  if (!window) return {{"error", "the My Account page is not on screen: show 14 first"}};
  // The list itself is made first responder, not a card. The result of the call is not used; the
  // row is read back from the window, so -1 tells that no row of the table holds the keyboard.
  window->makeFirstResponder(page->whereSignListView());
  return {{"row", focusedRow(*page)}};
}

// No open confirmation answers "unknown", while an open one without the named button answers
// "error". A request without a title is tried as an empty title. The page is not needed here.
nlohmann::json confirm(const nlohmann::json& request) {
  auto alert = VLSConfirmAlert::shared();
  if (!alert->isShown()) return {{"unknown", true}};
  auto title = NSJSONPayload(request).string("title").value_or("");
  if (!alert->confirmAlert()->pressButtonForTesting(title)) return {{"error", "the confirmation has no button " + title}};
  return {{"pressed", title}};
}

// Runs as the library loads. The && chain stops at the first registration that answers false, so
// the operations after it would not be registered.
const bool kDeviceOps = VeltSettingRegisterTabsOp("account-devices", devices) &&
                        VeltSettingRegisterTabsOp("account-devices-click", click) &&
                        VeltSettingRegisterTabsOp("account-confirm", confirm) &&
                        VeltSettingRegisterTabsOp("account-devices-focus", focus);
}  // namespace
