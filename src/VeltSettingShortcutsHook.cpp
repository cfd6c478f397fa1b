/*
 * Drives the shortcuts page from JSON text and reports what its list displays. Each request finds
 * the live page through the router, acts on the outline's own cells and controls, and then reads
 * the answer back from the views. Entries are named by words derived from their ids and label
 * keys, and are matched to a row afresh on every request, because opening or closing a group moves
 * the rows.
 */
#include "VeltSettingShortcutsHook.h"

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "SettingDialog/DunlinImplemented/Shortcuts/IVLSettingShortcutTab.h"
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
  // A dash is put only between a lower-case letter and a capital, so a run of capitals stays
  // together: "MuteVIPUser" gives "mute-vipuser". Underscores become single dashes and leave none
  // at either end: "_a__b_" gives "a-b".
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The character is held unsigned because std::isupper and its kin are undefined for negative
    // values.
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

// rfind with position 0 tests only the start of the text; 8 is the length of that prefix. An id
// without it is converted whole.
std::string idName(const std::string& id) { return kebab(id.rfind("VLHotkey", 0) == 0 ? id.substr(8) : id); }

std::string labelName(const std::string& key) {
  std::string k = key.rfind("LN_Hotkey_", 0) == 0 ? key.substr(10) : key;
  auto cut = k.find_last_of('_');
  // The last part is cut only when it is non-empty and all digits. "Mute_Audio_123974" loses its
  // number, while "Mute_Audio" keeps "Audio".
  if (cut != std::string::npos && cut + 1 < k.size() &&
      k.find_first_not_of("0123456789", cut + 1) == std::string::npos)
    k = k.substr(0, cut);
  return kebab(k);
}

// A page counts as shown only when its view stands in a window. isViewLoaded is asked first
// because, as in AppKit, asking a controller for its view would load it.
std::shared_ptr<VLSettingShortcutsViewController> shownPage() {
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingShortcutTab>();
  auto page = tab ? std::dynamic_pointer_cast<VLSettingShortcutsViewController>(tab->item()) : nullptr;
  return page && page->isViewLoaded() && page->view()->window() ? page : nullptr;
}

// The row of an entry named by id or label; -1 for none.
long rowOfEntry(const VLSettingShortcutsViewController& page, NSOutlineView& outline, const std::string& name) {
  // The name is first turned into an id through the label table, where a later match replaces an
  // earlier one. An unknown name leaves the id empty, so the row loop never runs.
  std::string id;
  for (const auto& label : VLShortcutLabels())
    if (idName(label.identifier) == name || labelName(label.labelKey) == name) id = label.identifier;
  for (long row = 0; !id.empty() && row < outline.numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(outline.itemAtRow(row));
    // Nodes directly under the tree's root are passed over, so only nested entries match. An
    // outline counts only its visible rows, so an entry inside a closed group is not found.
    if (node && node->representedString() == id && node->parentNode() != page.hotkeyTree()) return row;
  }
  return -1;
}

nlohmann::json state(VLSettingShortcutsViewController& page) {
  auto outline = page.hotkeyOutlineViewNew();
  nlohmann::json rows = nlohmann::json::array();
  for (long row = 0; row < outline->numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(outline->itemAtRow(row));
    // The last argument asks for the view to be made if needed, so rows scrolled out of sight are
    // described too.
    auto view = outline->viewAtColumn(0, row, true);
    nlohmann::json r = {{"row", row}, {"selected", outline->selectedRow() == row}};
    if (auto group = std::dynamic_pointer_cast<VLHKTableGroupView>(view)) {
      r["group"] = group->textFieldNew()->stringValue();
      r["open"] = outline->isItemExpanded(node);
    } else if (auto cell = std::dynamic_pointer_cast<VLHKTableCellView>(view)) {
      auto recorder = cell->recorderNew();
      r["entry"] = idName(node ? node->representedString() : std::string());
      r["label"] = cell->textFieldNew()->stringValue();
      // A title set on the recorder takes precedence over the symbols of its key combination.
      r["combo"] = recorder->specifiedTitle().empty() ? recorder->hotkeyCombo().characterSymbol() : recorder->specifiedTitle();
      r["conflict"] = recorder->isInvalid();
      r["warning"] = !cell->imageViewNew()->isHidden();
      r["editable"] = recorder->isEnabled();
      auto box = cell->checkButtonNew();
      // The key is left out when the box is hidden, which tells an entry without a global form
      // from one whose box is unchecked.
      if (!box->isHidden()) r["global"] = {{"checked", box->state() == NSControlStateValueOn}, {"enabled", box->isEnabled()}};
    }
    rows.push_back(std::move(r));
  }
  auto error = page.errorFieldNew();
  return {{"title", page.titleLabel()->stringValue()},
          {"rows", rows},
          {"errorLine", error->isHidden() ? nlohmann::json() : nlohmann::json(error->stringValue())}};
}

// The page is required before any operation is looked at. "state", "restore" and "click-row" need
// no entry; everything after them does, so an unknown operation without a valid entry is answered
// as a missing entry.
nlohmann::json handle(const nlohmann::json& request) {
  NSJSONPayload payload(request);
  auto op = payload.string("op").value_or("");
  auto page = shownPage();
  if (!page) return {{"error", "the Keyboard Shortcuts page is not on screen: show 12 first"}};
  auto outline = page->hotkeyOutlineViewNew();
  if (op == "state") return state(*page);
  if (op == "restore") {
    page->restoreButtonNew()->performClick();
    return state(*page);
  }
  if (op == "click-row") {
    // A missing row becomes -1 and is refused by the same range check as a bad one.
    auto row = payload.integer<long>("row").value_or(-1);
    if (row < 0 || row >= outline->numberOfRows()) return {{"error", "no such row"}};
    // A click gives the list the keyboard focus and selects an entry's row.
    if (auto window = outline->window()) window->makeFirstResponder(outline);
    // Read before the click, so it describes the row as it was when clicked.
    bool group = outline->isGroupRow(row);
    outline->clickRowForTesting(row);
    if (!group) outline->selectRowIndexes(row);
    return state(*page);
  }
  long row = rowOfEntry(*page, *outline, payload.string("entry").value_or(""));
  auto cell = std::dynamic_pointer_cast<VLHKTableCellView>(outline->viewAtColumn(0, row, true));
  if (!cell) return {{"error", "no such entry in the list"}};
  if (op == "record") {
    auto combo = VLHotkeyCombo::comboWithString(payload.string("combo").value_or(""));
    if (!combo) return {{"error", "not a key combination"}};
    // Whether the recorder took the combination is answered apart from the state.
    bool recorded = cell->recorderNew()->recordComboForTesting(*combo);
    auto answer = state(*page);
    answer["recorded"] = recorded;
    return answer;
  }
  if (op == "clear") {
    cell->recorderNew()->clearForTesting();
    return state(*page);
  }
  if (op == "global") {
    auto box = cell->checkButtonNew();
    if (box->isHidden()) return {{"error", "the entry has no global form"}};
    if (!box->isEnabled()) return {{"error", "the global box is disabled"}};
    bool on = payload.boolean("on").value_or(false);
    // Clicks only when the box differs from the wanted value, so repeating a request changes
    // nothing. A missing "on" means off.
    if ((box->state() == NSControlStateValueOn) != on) box->performClick();
    return state(*page);
  }
  return {{"error", "unknown request"}};
}
}  // namespace

const char* VeltSettingShortcutsRequest(const char* requestJSON) {
  // Static, so the returned pointer outlives the call; the next request overwrites it.
  static std::string text;
  auto request = requestJSON ? NSJSONSerialization::JSONObjectWithData(requestJSON) : std::nullopt;
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "bad request"}}).dump();
  return text.c_str();
}
