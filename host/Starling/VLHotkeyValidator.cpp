#include "Starling/VLHotkeyValidator.h"

#include <algorithm>
#include <vector>

#include "Foundation/VLKitShared.h"
#include "Starling/VLHotkeyConfiguration.h"

namespace {
// Combinations the operating system keeps for itself.
const char* const kSystemReserved[] = {
    "cmd+tab", "cmd+space", "ctrl+space", "cmd+shift+3", "cmd+shift+4", "cmd+shift+5", "cmd+opt+esc",
    "ctrl+up", "ctrl+down", "ctrl+left", "ctrl+right", "cmd+h",      "cmd+m",
};

bool isSystemReserved(const VLHotkeyCombo& combo) {
  static const std::vector<VLHotkeyCombo> reserved = [] {
    std::vector<VLHotkeyCombo> combos;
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
  if (combo.isNull()) return true;
  if (!combo.hasKey()) return fail(error, VLHotkeyValidatorErrorNoKey);
  if (isSystemReserved(combo)) return fail(error, VLHotkeyValidatorErrorSystem);
  for (const auto& other : VLHotkeyConfiguration::allHotkeyNames()) {
    if (other == identifier) continue;
    if (VLHotkeyConfiguration::comboForHotkey(other, false) == combo)
      return fail(error, VLHotkeyValidatorErrorLocalHotkey);
    if (VLHotkeyConfiguration::getHotkeyState(other, true) && VLHotkeyConfiguration::comboForHotkey(other, true) == combo)
      return fail(error, VLHotkeyValidatorErrorGlobalHotkey);
  }
  return true;
}
