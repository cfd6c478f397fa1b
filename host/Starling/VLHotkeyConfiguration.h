#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Starling/VLHotkeyCombo.h"

// The host's hot-key store: each id's local and global combinations and its
// on/off states, kept in the hot-key user defaults over defaults read from a
// data file. What was written reads back; restoreDefaults forgets it all.
// Recorders and check boxes bound to an id read it afresh, so they follow.
class VLHotkeyConfiguration {
 public:
  static VLHotkeyCombo comboForHotkey(const std::string& identifier, bool global);
  static void setCombo(const VLHotkeyCombo& combo, const std::string& identifier, bool global);
  // Local (NO): whether the shortcut is switched on; global (YES): its global flag.
  static bool getHotkeyState(const std::string& identifier, bool global);
  static void setHotkeyState(bool state, const std::string& identifier, bool global);

  static void restoreDefaults();
  static std::vector<std::string> supportGlobalHotkeyNameArray();
  static bool isRequiredGlobalHotkeyName(const std::string& identifier);
  // Every id the defaults name, in their order.
  static std::vector<std::string> allHotkeyNames();

  // Test and simulated-host controls (starling_controls): the defaults table
  // ({"hotkeys": [{"id", "combo", "global", "globalOn", "state",
  // "supportsGlobal", "requiredGlobal"}]}), and back to the data file.
  static void setDefaultsForTesting(const nlohmann::json& table);
  static void resetForTesting();
};
