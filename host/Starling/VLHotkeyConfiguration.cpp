#include "Starling/VLHotkeyConfiguration.h"

#include <fstream>
#include <map>
#include <mutex>

#include "Starling/NSUserDefaults+VLHotkey.h"

namespace {
struct HotkeyDefault {
  VLHotkeyCombo combo;
  VLHotkeyCombo global;
  bool globalOn = false;
  bool state = false;
  bool supportsGlobal = false;
  bool requiredGlobal = false;
};

struct Defaults {
  std::vector<std::string> order;
  std::map<std::string, HotkeyDefault> byId;
};

VLHotkeyCombo parseCombo(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return VLHotkeyCombo::nullCombo();
  return VLHotkeyCombo::comboWithString(it->get<std::string>()).value_or(VLHotkeyCombo::nullCombo());
}

bool flag(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_boolean() && it->get<bool>();
}

Defaults parseDefaults(const nlohmann::json& table) {
  Defaults defaults;
  if (!table.is_object() || !table.contains("hotkeys") || !table["hotkeys"].is_array()) return defaults;
  for (const auto& entry : table["hotkeys"]) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
    auto id = entry["id"].get<std::string>();
    if (id.empty() || defaults.byId.count(id)) continue;
    defaults.order.push_back(id);
    defaults.byId[id] = {parseCombo(entry, "combo"), parseCombo(entry, "global"), flag(entry, "globalOn"),
                         flag(entry, "state"),       flag(entry, "supportsGlobal"), flag(entry, "requiredGlobal")};
  }
  return defaults;
}

nlohmann::json readDataFile() {
  std::ifstream in(std::filesystem::path(STARLING_SOURCE_DATA_DIR) / "hotkey_defaults.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::mutex gMutex;
std::unique_ptr<Defaults> gDefaults;

const Defaults& defaults() {
  std::lock_guard lock(gMutex);
  if (!gDefaults) gDefaults = std::make_unique<Defaults>(parseDefaults(readDataFile()));
  return *gDefaults;
}

const HotkeyDefault* defaultFor(const std::string& identifier) {
  const auto& d = defaults();
  auto it = d.byId.find(identifier);
  return it == d.byId.end() ? nullptr : &it->second;
}
}  // namespace

std::shared_ptr<NSUserDefaults> hotkeyUserDefaults() { return NSUserDefaults::suiteNamed("com.veltus.hotkey"); }
std::string HKStateId(const std::string& identifier) { return identifier + ".state"; }
std::string HKGlobalStateId(const std::string& identifier) { return identifier + ".global.state"; }
std::string HKComboId(const std::string& identifier, bool global) {
  return identifier + (global ? ".global.combo" : ".combo");
}

VLHotkeyCombo VLHotkeyConfiguration::comboForHotkey(const std::string& identifier, bool global) {
  auto stored = hotkeyUserDefaults()->objectForKey(HKComboId(identifier, global));
  if (!stored.is_null()) return VLHotkeyCombo::fromJSON(stored);
  auto* d = defaultFor(identifier);
  if (!d) return VLHotkeyCombo::nullCombo();
  return global ? d->global : d->combo;
}

void VLHotkeyConfiguration::setCombo(const VLHotkeyCombo& combo, const std::string& identifier, bool global) {
  hotkeyUserDefaults()->setObject(combo.toJSON(), HKComboId(identifier, global));
}

bool VLHotkeyConfiguration::getHotkeyState(const std::string& identifier, bool global) {
  auto key = global ? HKGlobalStateId(identifier) : HKStateId(identifier);
  auto stored = hotkeyUserDefaults()->objectForKey(key);
  if (!stored.is_null()) return hotkeyUserDefaults()->boolForKey(key);
  auto* d = defaultFor(identifier);
  return d && (global ? d->globalOn : d->state);
}

void VLHotkeyConfiguration::setHotkeyState(bool state, const std::string& identifier, bool global) {
  hotkeyUserDefaults()->setBool(state, global ? HKGlobalStateId(identifier) : HKStateId(identifier));
}

void VLHotkeyConfiguration::restoreDefaults() {
  auto suite = hotkeyUserDefaults();
  for (const auto& id : allHotkeyNames())
    for (const auto& key : {HKStateId(id), HKGlobalStateId(id), HKComboId(id, false), HKComboId(id, true)})
      suite->removeObjectForKey(key);
}

std::vector<std::string> VLHotkeyConfiguration::supportGlobalHotkeyNameArray() {
  std::vector<std::string> names;
  const auto& d = defaults();
  for (const auto& id : d.order)
    if (d.byId.at(id).supportsGlobal) names.push_back(id);
  return names;
}

bool VLHotkeyConfiguration::isRequiredGlobalHotkeyName(const std::string& identifier) {
  auto* d = defaultFor(identifier);
  return d && d->requiredGlobal;
}

std::vector<std::string> VLHotkeyConfiguration::allHotkeyNames() { return defaults().order; }

void VLHotkeyConfiguration::setDefaultsForTesting(const nlohmann::json& table) {
  std::lock_guard lock(gMutex);
  gDefaults = std::make_unique<Defaults>(parseDefaults(table));
}

void VLHotkeyConfiguration::resetForTesting() {
  std::lock_guard lock(gMutex);
  gDefaults.reset();
}
