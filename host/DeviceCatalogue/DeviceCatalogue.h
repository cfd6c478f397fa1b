#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The simulated machine's cameras, microphones and speakers, which both the
// meeting's interfaces and the settings service list. Read from
// data/devices.json (or VELT_DEVICE_CATALOGUE) on first use; tests and
// velt-host load their own.
namespace device_catalogue {

struct Device {
  std::string id;
  std::string name;
  int channels = 0;  // input or output channels; 0 for a camera
  bool operator==(const Device&) const = default;
};

struct Catalogue {
  std::vector<Device> cameras;
  std::vector<Device> microphones;
  std::vector<Device> speakers;
};

Catalogue current();
// {"cameras": [{"id", "name"}], "microphones": [{"id", "name", "channels"}],
// "speakers": [...]}; a missing list is empty. NO, leaving the catalogue as
// it was, for anything else.
bool load(const nlohmann::json& catalogue, std::string* error = nullptr);
bool loadFromFile(const std::filesystem::path& file, std::string* error = nullptr);
// Back to the data file's catalogue.
void reset();
// The device of a kind ("camera", "microphone", "speaker") with the id, if listed.
const Device* find(const Catalogue& catalogue, const std::string& kind, const std::string& id);

}  // namespace device_catalogue
