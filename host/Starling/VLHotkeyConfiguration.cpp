#include "Starling/VLHotkeyConfiguration.h"

#include <fstream>
#include <map>
#include <mutex>

#include "Foundation/VLDataDirectory.h"
#include "Starling/NSUserDefaults+VLHotkey.h"
#include "Starling/VLHotkeyConfiguration+Internal.h"

namespace {
VLHotkeyCombo parseCombo(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return VLHotkeyCombo::nullCombo();
  return VLHotkeyCombo::comboWithString(it->get<std::string>()).value_or(VLHotkeyCombo::nullCombo());
}

bool flag(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_boolean() && it->get<bool>();
}

vl_hotkey::Defaults parseDefaults(const nlohmann::json& table) {
  vl_hotkey::Defaults defaults;
  if (!table.is_object() || !table.contains("hotkeys") || !table["hotkeys"].is_array()) return defaults;
  for (const auto& entry : table["hotkeys"]) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
    auto id = entry["id"].get<std::string>();
    if (id.empty() || defaults.byId.count(id)) continue;
    defaults.byId[id] = defaults.entries.size();
    defaults.entries.push_back({id, HKComboId(id, false), HKComboId(id, true), HKStateId(id), HKGlobalStateId(id),
                                parseCombo(entry, "combo"), parseCombo(entry, "global"), flag(entry, "globalOn"),
                                flag(entry, "state"), flag(entry, "supportsGlobal"), flag(entry, "requiredGlobal")});
    if (defaults.entries.back().supportsGlobal) defaults.supportingGlobal.push_back(id);
  }
  return defaults;
}

nlohmann::json readDataFile() {
  std::ifstream in(VLDataDirectory("Starling", STARLING_SOURCE_DATA_DIR) / "hotkey_defaults.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::mutex gMutex;
std::shared_ptr<const vl_hotkey::Defaults> gDefaults;

const vl_hotkey::Entry* entryFor(const vl_hotkey::Defaults& d, const std::string& identifier) {
  auto it = d.byId.find(identifier);
  return it == d.byId.end() ? nullptr : &d.entries[it->second];
}
}  // namespace

namespace vl_hotkey {
std::shared_ptr<const Defaults> defaults() {
  std::lock_guard lock(gMutex);
  if (!gDefaults) gDefaults = std::make_shared<const Defaults>(parseDefaults(readDataFile()));
  return gDefaults;
}

VLHotkeyCombo storedCombo(NSUserDefaults& suite, const Entry& entry, bool global) {
  auto stored = suite.objectForKey(global ? entry.globalComboKey : entry.comboKey);
  if (!stored.is_null()) return VLHotkeyCombo::fromJSON(stored);
  return global ? entry.global : entry.combo;
}

bool storedState(NSUserDefaults& suite, const Entry& entry, bool global) {
  const auto& key = global ? entry.globalStateKey : entry.stateKey;
  auto stored = suite.objectForKey(key);
  if (!stored.is_null()) return suite.boolForKey(key);
  return global ? entry.globalOn : entry.state;
}
}  // namespace vl_hotkey

std::shared_ptr<NSUserDefaults> hotkeyUserDefaults() {
  // The one suite object of its name, held: suites are never replaced.
  static const auto suite = NSUserDefaults::suiteNamed("com.veltus.hotkey");
  return suite;
}
std::string HKStateId(const std::string& identifier) { return identifier + ".state"; }
std::string HKGlobalStateId(const std::string& identifier) { return identifier + ".global.state"; }
std::string HKComboId(const std::string& identifier, bool global) {
  return identifier + (global ? ".global.combo" : ".combo");
}

VLHotkeyCombo VLHotkeyConfiguration::comboForHotkey(const std::string& identifier, bool global) {
  auto d = vl_hotkey::defaults();
  if (const auto* entry = entryFor(*d, identifier))
    return vl_hotkey::storedCombo(*hotkeyUserDefaults(), *entry, global);
  auto stored = hotkeyUserDefaults()->objectForKey(HKComboId(identifier, global));
  return stored.is_null() ? VLHotkeyCombo::nullCombo() : VLHotkeyCombo::fromJSON(stored);
}

void VLHotkeyConfiguration::setCombo(const VLHotkeyCombo& combo, const std::string& identifier, bool global) {
  hotkeyUserDefaults()->setObject(combo.toJSON(), HKComboId(identifier, global));
}

bool VLHotkeyConfiguration::getHotkeyState(const std::string& identifier, bool global) {
  auto d = vl_hotkey::defaults();
  if (const auto* entry = entryFor(*d, identifier))
    return vl_hotkey::storedState(*hotkeyUserDefaults(), *entry, global);
  auto key = global ? HKGlobalStateId(identifier) : HKStateId(identifier);
  auto stored = hotkeyUserDefaults()->objectForKey(key);
  return !stored.is_null() && hotkeyUserDefaults()->boolForKey(key);
}

void VLHotkeyConfiguration::setHotkeyState(bool state, const std::string& identifier, bool global) {
  hotkeyUserDefaults()->setBool(state, global ? HKGlobalStateId(identifier) : HKStateId(identifier));
}

void VLHotkeyConfiguration::restoreDefaults() {
  auto suite = hotkeyUserDefaults();
  for (const auto& entry : vl_hotkey::defaults()->entries)
    for (const auto* key : {&entry.stateKey, &entry.globalStateKey, &entry.comboKey, &entry.globalComboKey})
      suite->removeObjectForKey(*key);
}

std::vector<std::string> VLHotkeyConfiguration::supportGlobalHotkeyNameArray() {
  return vl_hotkey::defaults()->supportingGlobal;
}

bool VLHotkeyConfiguration::isRequiredGlobalHotkeyName(const std::string& identifier) {
  auto d = vl_hotkey::defaults();
  const auto* entry = entryFor(*d, identifier);
  return entry && entry->requiredGlobal;
}

std::vector<std::string> VLHotkeyConfiguration::allHotkeyNames() {
  std::vector<std::string> names;
  for (const auto& entry : vl_hotkey::defaults()->entries) names.push_back(entry.id);
  return names;
}

void VLHotkeyConfiguration::setDefaultsForTesting(const nlohmann::json& table) {
  auto parsed = std::make_shared<const vl_hotkey::Defaults>(parseDefaults(table));
  std::lock_guard lock(gMutex);
  gDefaults = std::move(parsed);
}

void VLHotkeyConfiguration::resetForTesting() {
  std::lock_guard lock(gMutex);
  gDefaults.reset();
}
