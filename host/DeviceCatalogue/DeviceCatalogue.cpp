/*
 * Keeps one process-wide device catalogue, filled from a JSON file when current is first called or
 * replaced by load and loadFromFile. All input goes through parse, which accepts a catalogue whole
 * or not at all, and only a parsed one reaches the slot. The mutex guards the slot alone; files
 * given to loadFromFile are read before it is taken.
 */
#include "DeviceCatalogue/DeviceCatalogue.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>

#include "Foundation/VLDataDirectory.h"

namespace device_catalogue {
namespace {

// Allocated once and never destroyed, like the slot below, so both still work while other statics
// are being torn down at exit.
std::mutex& mutex() {
  static auto* m = new std::mutex();
  return *m;
}
// Empty means not read yet, which is different from a catalogue without devices.
std::optional<Catalogue>& slot() {
  static auto* c = new std::optional<Catalogue>();
  return *c;
}

bool parseList(const nlohmann::json& json, const char* key, bool hasChannels, std::vector<Device>& out,
               std::string* error) {
  // A missing list is no error and leaves out empty.
  if (!json.contains(key)) return true;
  const auto& list = json[key];
  if (!list.is_array()) {
    if (error) *error = std::string(key) + " is not a list";
    return false;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("name") ||
        !entry["name"].is_string()) {
      if (error) *error = std::string("a device of ") + key + " lacks its id or name";
      return false;
    }
    Device device{entry["id"].get<std::string>(), entry["name"].get<std::string>(), 0};
    if (hasChannels && entry.contains("channels")) {
      // The type is checked first, so get is reached only for whole numbers. Both ends are
      // allowed: 64 passes, 65 is refused.
      if (!entry["channels"].is_number_integer() || entry["channels"].get<int>() < 0 ||
          entry["channels"].get<int>() > 64) {
        if (error) *error = "channels must be 0 to 64";
        return false;
      }
      device.channels = entry["channels"].get<int>();
    }
    out.push_back(std::move(device));
  }
  return true;
}

std::optional<Catalogue> parse(const nlohmann::json& json, std::string* error) {
  if (!json.is_object()) {
    if (error) *error = "the catalogue is not an object";
    return std::nullopt;
  }
  for (const auto& [key, value] : json.items())
    if (key != "cameras" && key != "microphones" && key != "speakers") {
      if (error) *error = "unknown key " + key;
      return std::nullopt;
    }
  Catalogue catalogue;
  // Stops at the first list that fails, so error describes that one.
  if (!parseList(json, "cameras", false, catalogue.cameras, error) ||
      !parseList(json, "microphones", true, catalogue.microphones, error) ||
      !parseList(json, "speakers", true, catalogue.speakers, error))
    return std::nullopt;
  return catalogue;
}

std::optional<Catalogue> readFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    if (error) *error = file.string() + " is no JSON";
    return std::nullopt;
  }
  return parse(json, error);
}

Catalogue defaultCatalogue() {
  const char* override = std::getenv("VELT_DEVICE_CATALOGUE");
  auto file = override && *override
                  ? std::filesystem::path(override)
                  : VLDataDirectory("DeviceCatalogue", DEVICE_CATALOGUE_SOURCE_DATA_DIR) / "devices.json";
  // A failure gives an empty catalogue without a message, and current then keeps it, so the file
  // is not tried again until reset.
  return readFile(file, nullptr).value_or(Catalogue{});
}

}  // namespace

// Returns a copy, which a later load or reset does not change.
Catalogue current() {
  std::lock_guard lock(mutex());
  if (!slot()) slot() = defaultCatalogue();
  return *slot();
}

bool load(const nlohmann::json& json, std::string* error) {
  auto parsed = parse(json, error);
  if (!parsed) return false;
  std::lock_guard lock(mutex());
  slot() = std::move(parsed);
  return true;
}

bool loadFromFile(const std::filesystem::path& file, std::string* error) {
  auto parsed = readFile(file, error);
  if (!parsed) return false;
  std::lock_guard lock(mutex());
  slot() = std::move(parsed);
  return true;
}

void reset() {
  std::lock_guard lock(mutex());
  slot().reset();
}

// Any kind other than "camera" and "microphone" searches the speakers. The pointer leads into the
// caller's catalogue and lasts only as long as that does, so keep the result of current in a
// variable first. Of duplicate ids the first wins.
const Device* find(const Catalogue& catalogue, const std::string& kind, const std::string& id) {
  const auto& list = kind == "camera"       ? catalogue.cameras
                     : kind == "microphone" ? catalogue.microphones
                                            : catalogue.speakers;
  for (const auto& d : list)
    if (d.id == id) return &d;
  return nullptr;
}

}  // namespace device_catalogue
