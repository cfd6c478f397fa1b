#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NSUserDefaults.h"
#include "Starling/VLHotkeyCombo.h"

// What the hot-key store and its validator share: the defaults table with
// each id's keys in the suite, made once per table.
namespace vl_hotkey {
struct Entry {
  std::string id, comboKey, globalComboKey, stateKey, globalStateKey;
  VLHotkeyCombo combo, global;
  bool globalOn = false, state = false, supportsGlobal = false, requiredGlobal = false;
};

struct Defaults {
  std::vector<Entry> entries;  // in the table's order
  std::map<std::string, std::size_t> byId;
  std::vector<std::string> supportingGlobal;
};

// The table in use; a holder keeps it while a test swaps another in.
std::shared_ptr<const Defaults> defaults();
// What the suite holds for the entry now, else its default.
VLHotkeyCombo storedCombo(NSUserDefaults& suite, const Entry& entry, bool global);
bool storedState(NSUserDefaults& suite, const Entry& entry, bool global);
}  // namespace vl_hotkey
