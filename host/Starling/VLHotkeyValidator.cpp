/*
 * Answers whether a key combination may be given to an id, stopping at the first reason against
 * it. The checks go from the combination alone (null, missing key), through a fixed system list,
 * to what the other ids have stored in the user defaults. A refusal goes through fail(), which
 * fills the caller's error if there is one and returns false.
 */
#include "Starling/VLHotkeyValidator.h"

#include <algorithm>
#include <vector>

#include "Foundation/VLKitShared.h"
#include "Starling/NSUserDefaults+VLHotkey.h"
#include "Starling/VLHotkeyConfiguration+Internal.h"

namespace {
// Combinations the operating system keeps for itself.
const char* const kSystemReserved[] = {
    "cmd+tab", "cmd+space", "ctrl+space", "cmd+shift+3", "cmd+shift+4", "cmd+shift+5", "cmd+opt+esc",
    "ctrl+up", "ctrl+down", "ctrl+left",  "ctrl+right",  "cmd+h",       "cmd+m",
};

bool isSystemReserved(const VLHotkeyCombo& combo) {
  static const std::vector<VLHotkeyCombo> reserved = [] {
    std::vector<VLHotkeyCombo> combos;
    // Each text in the table must parse, as the result is dereferenced unchecked.
    for (const char* text : kSystemReserved) combos.push_back(*VLHotkeyCombo::comboWithString(text));
    return combos;
  }();
  return std::find(reserved.begin(), reserved.end(), combo) != reserved.end();
}

bool fail(NSErrorPtr* error, long code) {
  if (error) *error = NSError::errorWithDomain(VLHotkeyValidatorErrorDomain, code);
  return false;
}
}  // namespace

VLHotkeyValidator& VLHotkeyValidator::sharedValidator() { return *VLKitShared<VLHotkeyValidator>(); }

bool VLHotkeyValidator::isAvailableHotkeyCombo(const VLHotkeyCombo& combo, const std::string& identifier, bool global,
                                               NSErrorPtr* error) const {
  (void)global;
  if (error) *error = nullptr;
  // Null goes first, so clearing a hotkey is never refused for lacking a key.
  if (combo.isNull()) return true;
  if (!combo.hasKey()) return fail(error, VLHotkeyValidatorErrorNoKey);
  if (isSystemReserved(combo)) return fail(error, VLHotkeyValidatorErrorSystem);
  // What each other id has stored is read now, never cached: a restore or
  // another writer shows at once.
  auto defaults = vl_hotkey::defaults();
  auto& suite = *hotkeyUserDefaults();
  for (const auto& other : defaults->entries) {
    // An id does not conflict with itself, so saving its present combination again passes.
    if (other.id == identifier) continue;
    // The local combination counts whatever its state; the global one only while switched on.
    if (vl_hotkey::storedCombo(suite, other, false) == combo) return fail(error, VLHotkeyValidatorErrorLocalHotkey);
    if (vl_hotkey::storedState(suite, other, true) && vl_hotkey::storedCombo(suite, other, true) == combo)
      return fail(error, VLHotkeyValidatorErrorGlobalHotkey);
  }
  return true;
}
