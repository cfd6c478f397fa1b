/*
 * Works a Keyboard Shortcuts page through its own outline, recorders and buttons. A readable name
 * is turned into the identifier held by an outline node, then into a row, then into that row's
 * cell, which the acts work on. The page pointer is kept for the object's life, while rows and
 * cells are looked up again on each call, so row numbers need not survive a change of the list.
 * state() walks the same outline and names entries in a form entryNamed() takes back.
 */
#include "testing/Shortcuts/ShortcutsPageTestApi.h"

#include <cctype>
#include <functional>

#include "AppKit/NSWindow.h"
#include "SettingAPI/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsTable.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"

namespace velt_testing {

namespace {
// "VLHotkeyOnOffAudio" -> "on-off-audio"; "LN_Hotkey_Mute_Audio_123974" -> "mute-audio".
std::string kebab(const std::string& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    unsigned char c = words[i];
    if (c == '_') {
      if (!out.empty() && out.back() != '-') out += '-';
    } else if (std::isupper(c)) {
      // A capital starts a new word only after a lower-case letter, so a run of capitals stays
      // together: "MuteURL" gives "mute-url". After an underscore the dash is already written, and
      // "Mute_Audio" gets just one.
      if (i > 0 && std::islower(static_cast<unsigned char>(words[i - 1])) && !out.empty() && out.back() != '-')
        out += '-';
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
  // Drops a last part made wholly of digits: "Mute_Audio_123974" becomes "Mute_Audio". The size
  // test keeps a key ending in an underscore out of this, since an empty tail would also pass as
  // having no non-digit.
  if (cut != std::string::npos && cut + 1 < k.size() && k.find_first_not_of("0123456789", cut + 1) == std::string::npos)
    k = k.substr(0, cut);
  return kebab(k);
}

// Walks the outline's current rows from the top, passing over items that are not tree nodes.
// Numbers hold only until the list changes, so callers ask again instead of keeping them.
long firstRow(NSOutlineView& outline, const std::function<bool(const NSTreeNode&)>& match) {
  for (long row = 0; row < outline.numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(outline.itemAtRow(row));
    if (node && match(*node)) return row;
  }
  return -1;
}

const char kNoEntry[] = "no such entry in the list";
}  // namespace

std::optional<ShortcutsPageTestApi> ShortcutsPageTestApi::shown() {
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingShortcutTab>();
  auto page = tab ? std::dynamic_pointer_cast<Page>(tab->item()) : nullptr;
  // A page can exist before its view is loaded or placed in a window. Asking isViewLoaded() first
  // keeps this check from calling view() on a page that has not loaded one.
  if (!page || !page->isViewLoaded() || !page->view()->window()) return std::nullopt;
  return ShortcutsPageTestApi(page);
}

long ShortcutsPageTestApi::rowOf(const std::string& identifier) const {
  return firstRow(*outline(), [&](const NSTreeNode& node) { return node.representedString() == identifier; });
}

std::shared_ptr<VLHKTableCellView> ShortcutsPageTestApi::cellOf(const std::string& identifier) const {
  return std::dynamic_pointer_cast<VLHKTableCellView>(outline()->viewAtColumn(0, rowOf(identifier), true));
}

// Looks at row 0 alone; null when that row's view is not a group view.
std::shared_ptr<VLHKTableGroupView> ShortcutsPageTestApi::groupCell() const {
  return std::dynamic_pointer_cast<VLHKTableGroupView>(outline()->viewAtColumn(0, 0, true));
}

std::shared_ptr<VLHKTableCellView> ShortcutsPageTestApi::entryNamed(const std::string& name) const {
  std::string id;
  // Both spellings are tried against each label, and the search runs to the end, so if two labels
  // share a name the later one is taken.
  for (const auto& label : VLShortcutLabels())
    if (idName(label.identifier) == name || labelName(label.labelKey) == name) id = label.identifier;
  if (id.empty()) return nullptr;
  // An entry's row, not its group's.
  long row = firstRow(*outline(), [&](const NSTreeNode& node) {
    // Groups hang directly from the tree's root, so a node whose parent is the root is passed over
    // even if its identifier matches.
    return node.representedString() == id && node.parentNode() != page_->hotkeyTree();
  });
  return std::dynamic_pointer_cast<VLHKTableCellView>(outline()->viewAtColumn(0, row, true));
}

// A refusal means that nothing was tried: the entry or the combination was not understood. An ok
// result can still hold false, so callers must read value() as well as ok().
Result<bool> ShortcutsPageTestApi::record(const std::string& entry, const std::string& combo) {
  auto cell = entryNamed(entry);
  if (!cell) return Result<bool>::refused(kNoEntry);
  auto parsed = VLHotkeyCombo::comboWithString(combo);
  if (!parsed) return Result<bool>::refused("not a key combination");
  return cell->recorderNew()->recordComboForTesting(*parsed);
}

Result<> ShortcutsPageTestApi::clear(const std::string& entry) {
  auto cell = entryNamed(entry);
  if (!cell) return Result<>::refused(kNoEntry);
  cell->recorderNew()->clearForTesting();
  return Result<>::done();
}

Result<> ShortcutsPageTestApi::setGlobal(const std::string& entry, bool on) {
  auto cell = entryNamed(entry);
  if (!cell) return Result<>::refused(kNoEntry);
  auto box = cell->checkButtonNew();
  if (box->isHidden()) return Result<>::refused("the entry has no global form");
  if (!box->isEnabled()) return Result<>::refused("the global box is disabled");
  // Clicks only when the box differs from what is asked, because a click toggles it. Asking for
  // the same state twice therefore leaves it as it is.
  if ((box->state() == NSControlStateValueOn) != on) box->performClick();
  return Result<>::done();
}

void ShortcutsPageTestApi::restore() { page_->restoreButtonNew()->performClick(); }

Result<> ShortcutsPageTestApi::clickRow(long row) {
  auto list = outline();
  if (row < 0 || row >= list->numberOfRows()) return Result<>::refused("no such row");
  if (auto window = list->window()) window->makeFirstResponder(list);
  // Read before the click, so the answer describes the row as it was when the caller chose it.
  bool group = list->isGroupRow(row);
  list->clickRowForTesting(row);
  if (!group) list->selectRowIndexes(row);
  return Result<>::done();
}

ShortcutsPageTestApi::State ShortcutsPageTestApi::state() const {
  auto list = outline();
  State s;
  s.title = page_->titleLabel()->stringValue();
  for (long row = 0; row < list->numberOfRows(); ++row) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(list->itemAtRow(row));
    // The last argument asks for a view to be made if the row has none yet, so rows scrolled out
    // of sight are read too.
    auto view = list->viewAtColumn(0, row, true);
    Row r;
    r.row = row;
    r.selected = list->selectedRow() == row;
    if (auto group = std::dynamic_pointer_cast<VLHKTableGroupView>(view)) {
      r.isGroup = true;
      r.group = group->textFieldNew()->stringValue();
      r.open = list->isItemExpanded(node);
    } else if (auto cell = std::dynamic_pointer_cast<VLHKTableCellView>(view)) {
      auto recorder = cell->recorderNew();
      r.entry = idName(node ? node->representedString() : std::string());
      r.label = cell->textFieldNew()->stringValue();
      // A title set on the recorder wins over the combination's own symbols, as the text to
      // report.
      r.combo =
          recorder->specifiedTitle().empty() ? recorder->hotkeyCombo().characterSymbol() : recorder->specifiedTitle();
      r.conflict = recorder->isInvalid();
      r.warning = !cell->imageViewNew()->isHidden();
      r.editable = recorder->isEnabled();
      auto box = cell->checkButtonNew();
      // A hidden box leaves global empty, which tells an entry with no global form from one whose
      // box is merely unchecked or disabled.
      if (!box->isHidden()) r.global = ShortcutsGlobalBox{box->state() == NSControlStateValueOn, box->isEnabled()};
    }
    // Added even when the view is of neither kind, with just its number and selection, so that an
    // index into rows equals the row number.
    s.rows.push_back(std::move(r));
  }
  auto error = page_->errorFieldNew();
  if (!error->isHidden()) s.errorLine = error->stringValue();
  return s;
}

}  // namespace velt_testing
