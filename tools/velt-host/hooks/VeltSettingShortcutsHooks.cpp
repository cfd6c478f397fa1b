// The Keyboard Shortcuts page's operations of the tabs hook: the page on
// screen, as the user works it ({"op": "shortcuts"}, {"op":
// "shortcuts-record", "entry": "mute-audio", "combo": "cmd+shift+a"},
// "shortcuts-clear", "shortcuts-global" with "on", "shortcuts-restore",
// "shortcuts-click-row" with "row"), each answering the page's state. An
// entry is named by its id ("on-off-audio") or its label ("mute-audio").
#include "VeltSettingTabsHook.h"

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Foundation/NSJSONPayload.h"
#include "SettingAPI/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsTable.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"

namespace {
// "VLHotkeyOnOffAudio" -> "on-off-audio"; "LN_Hotkey_Mute_Audio_123974" -> "mute-audio".
std::string kebab(const std::string& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    unsigned char c = words[i];
    if (c == '_') {
      if (!out.empty() && out.back() != '-') out += '-';
    } else if (std::isupper(c)) {
      if (i > 0 && std::islower(static_cast<unsigned char>(words[i - 1])) && !out.empty() && out.back() != '-') out += '-';
      out += static_cast<char>(std::tolower(c));
    } else {
      out += static_cast<char>(c);
    }
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

std::string idName(const std::string& id) { return kebab(id.rfind("VLHotkey", 0) == 0 ? id.substr(8) : id); }

std::string labelName(const std::string& key) {
  std::string k = key.rfind("LN_Hotkey_", 0) == 0 ? key.substr(10) : key;
  auto cut = k.find_last_of('_');
  if (cut != std::string::npos && cut + 1 < k.size() &&
      k.find_first_not_of("0123456789", cut + 1) == std::string::npos)
    k = k.substr(0, cut);
  return kebab(k);
}

std::shared_ptr<VLSettingShortcutsViewController> shownPage() {
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingShortcutTab>();
  auto page = tab ? std::dynamic_pointer_cast<VLSettingShortcutsViewController>(tab->item()) : nullptr;
  return page && page->isViewLoaded() && page->view()->window() ? page : nullptr;
}

// The row of an entry named by id or label; -1 for none.
long rowOfEntry(const VLSettingShortcutsViewController& page, NSOutlineView& outline, const std::string& name) {
  std::string id;
  for (const auto& label : VLShortcutLabels())
    if (idName(label.identifier) == name || labelName(label.labelKey) == name) id = label.identifier;
  for (long row = 0; !id.empty() && row < outline.numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(outline.itemAtRow(row));
    if (node && node->representedString() == id && node->parentNode() != page.hotkeyTree()) return row;
  }
  return -1;
}

nlohmann::json state(VLSettingShortcutsViewController& page) {
  auto outline = page.hotkeyOutlineViewNew();
  nlohmann::json rows = nlohmann::json::array();
  for (long row = 0; row < outline->numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(outline->itemAtRow(row));
    auto view = outline->viewAtColumn(0, row, true);
    nlohmann::json r = {{"row", row}, {"selected", outline->selectedRow() == row}};
    if (auto group = std::dynamic_pointer_cast<VLHKTableGroupView>(view)) {
      r["group"] = group->textFieldNew()->stringValue();
      r["open"] = outline->isItemExpanded(node);
    } else if (auto cell = std::dynamic_pointer_cast<VLHKTableCellView>(view)) {
      auto recorder = cell->recorderNew();
      r["entry"] = idName(node ? node->representedString() : std::string());
      r["label"] = cell->textFieldNew()->stringValue();
      r["combo"] = recorder->specifiedTitle().empty() ? recorder->hotkeyCombo().characterSymbol() : recorder->specifiedTitle();
      r["conflict"] = recorder->isInvalid();
      r["warning"] = !cell->imageViewNew()->isHidden();
      r["editable"] = recorder->isEnabled();
      auto box = cell->checkButtonNew();
      if (!box->isHidden()) r["global"] = {{"checked", box->state() == NSControlStateValueOn}, {"enabled", box->isEnabled()}};
    }
    rows.push_back(std::move(r));
  }
  auto error = page.errorFieldNew();
  return {{"title", page.titleLabel()->stringValue()},
          {"rows", rows},
          {"errorLine", error->isHidden() ? nlohmann::json() : nlohmann::json(error->stringValue())}};
}

// The page on screen and its list, or the refusal.
struct Shown {
  std::shared_ptr<VLSettingShortcutsViewController> page;
  nlohmann::json error;
};
Shown shown() {
  auto page = shownPage();
  if (!page) return {nullptr, {{"error", "the Keyboard Shortcuts page is not on screen: show 12 first"}}};
  return {page, nullptr};
}

std::shared_ptr<VLHKTableCellView> entryCell(VLSettingShortcutsViewController& page, const nlohmann::json& request) {
  auto outline = page.hotkeyOutlineViewNew();
  long row = rowOfEntry(page, *outline, NSJSONPayload(request).string("entry").value_or(""));
  return std::dynamic_pointer_cast<VLHKTableCellView>(outline->viewAtColumn(0, row, true));
}

nlohmann::json pageState(const nlohmann::json&) {
  auto s = shown();
  return s.page ? state(*s.page) : s.error;
}

nlohmann::json restore(const nlohmann::json&) {
  auto s = shown();
  if (!s.page) return s.error;
  s.page->restoreButtonNew()->performClick();
  return state(*s.page);
}

nlohmann::json clickRow(const nlohmann::json& request) {
  auto s = shown();
  if (!s.page) return s.error;
  auto outline = s.page->hotkeyOutlineViewNew();
  auto row = NSJSONPayload(request).integer<long>("row").value_or(-1);
  if (row < 0 || row >= outline->numberOfRows()) return {{"error", "no such row"}};
  // A click gives the list the keyboard focus and selects an entry's row.
  if (auto window = outline->window()) window->makeFirstResponder(outline);
  bool group = outline->isGroupRow(row);
  outline->clickRowForTesting(row);
  if (!group) outline->selectRowIndexes(row);
  return state(*s.page);
}

nlohmann::json record(const nlohmann::json& request) {
  auto s = shown();
  if (!s.page) return s.error;
  auto cell = entryCell(*s.page, request);
  if (!cell) return {{"error", "no such entry in the list"}};
  auto combo = VLHotkeyCombo::comboWithString(NSJSONPayload(request).string("combo").value_or(""));
  if (!combo) return {{"error", "not a key combination"}};
  bool recorded = cell->recorderNew()->recordComboForTesting(*combo);
  auto answer = state(*s.page);
  answer["recorded"] = recorded;
  return answer;
}

nlohmann::json clear(const nlohmann::json& request) {
  auto s = shown();
  if (!s.page) return s.error;
  auto cell = entryCell(*s.page, request);
  if (!cell) return {{"error", "no such entry in the list"}};
  cell->recorderNew()->clearForTesting();
  return state(*s.page);
}

nlohmann::json global(const nlohmann::json& request) {
  auto s = shown();
  if (!s.page) return s.error;
  auto cell = entryCell(*s.page, request);
  if (!cell) return {{"error", "no such entry in the list"}};
  auto box = cell->checkButtonNew();
  if (box->isHidden()) return {{"error", "the entry has no global form"}};
  if (!box->isEnabled()) return {{"error", "the global box is disabled"}};
  bool on = NSJSONPayload(request).boolean("on").value_or(false);
  if ((box->state() == NSControlStateValueOn) != on) box->performClick();
  return state(*s.page);
}

const bool kShortcutsOps = VeltSettingRegisterTabsOp("shortcuts", pageState) &&
                           VeltSettingRegisterTabsOp("shortcuts-record", record) &&
                           VeltSettingRegisterTabsOp("shortcuts-clear", clear) &&
                           VeltSettingRegisterTabsOp("shortcuts-global", global) &&
                           VeltSettingRegisterTabsOp("shortcuts-restore", restore) &&
                           VeltSettingRegisterTabsOp("shortcuts-click-row", clickRow);
}  // namespace
