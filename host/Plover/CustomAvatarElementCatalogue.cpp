/*
 * Turns avatar element JSON into lists by category, and can write the thumbnail pictures those
 * lists point to. readSection walks one section and hands each parsed entry to a callback, which
 * fills the lists in fromJSON and writes files in install. install handles the pictures first and
 * calls fromJSON last, so a catalogue comes back only after the writing has succeeded. A bad entry
 * ends either call with nullopt.
 */
#include "Plover/CustomAvatarElementCatalogue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/VLDataDirectory.h"
#include "ImageIO/ImageIO.h"

namespace {

constexpr const char* kDamagedPicture = "damaged";

struct Entry {
  velt_data::Custom3DAvatarElementId id;
  std::string name, thumbnail, picture;
  std::uint64_t color = 0;
};

std::optional<Entry> readEntry(const nlohmann::json& json, bool colour) {
  NSJSONPayload entry(json);
  auto type = entry.integer<std::int32_t>("type");
  auto index = entry.integer<std::int32_t>("index");
  if (!json.is_object() || !type || !index) return std::nullopt;
  Entry e{{*type, *index}, entry.string("name").value_or(""), {}, {}, 0};
  // Colours have no file, so they return before a thumbnail is asked for.
  if (colour) {
    auto value = entry.integer<std::uint64_t>("color");
    if (!value) return std::nullopt;
    e.color = *value;
    return e;
  }
  auto thumbnail = entry.string("thumbnail");
  // The thumbnail is joined to the folder as a plain file name, so one with a slash, which would
  // lead into another folder, is refused.
  if (!thumbnail || thumbnail->find('/') != std::string::npos) return std::nullopt;
  e.thumbnail = *thumbnail;
  e.picture = entry.string("picture").value_or("");
  return e;
}

// Calls add for each entry of each category of the section; NO at the first bad one.
template <class Add>
bool readSection(const nlohmann::json& json, const char* section, bool colour, std::string* error, Add add) {
  const auto* categories = NSJSONPayload(json).dictionary(section);
  // A section may be left out; it then counts as empty, not as an error.
  if (!categories) return true;
  for (const auto& [key, list] : categories->items()) {
    char* end = nullptr;
    long category = std::strtol(key.c_str(), &end, 10);
    // strtol stops at the first character it can't use: "12" is category 12, while "12a" stops at
    // the a and fails. An empty key needs its own test, since it would pass as 0.
    if (key.empty() || *end || !list.is_array()) {
      if (error) *error = std::string(section) + " " + key;
      return false;
    }
    for (const auto& item : list) {
      auto entry = readEntry(item, colour);
      if (!entry) {
        if (error) *error = std::string(section) + " " + key + ": " + item.dump();
        return false;
      }
      // Entries before a bad one have already been handed on, so a caller that gets false must
      // drop what it gathered.
      add(static_cast<int>(category), *entry);
    }
  }
  return true;
}

std::optional<std::uint32_t> hexColour(const std::string& text) {
  // Six digits after the "#" are required: "#407676" gives 0x407676, while "#476" fails on its
  // length.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  char* end = nullptr;
  auto value = std::strtoul(text.c_str() + 1, &end, 16);
  if (*end) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

bool writePicture(const std::filesystem::path& file, const std::string& picture) {
  // An entry without a picture counts as done, though no file is written for its thumbnail path.
  if (picture.empty()) return true;
  if (picture == kDamagedPicture) {
    std::ofstream out(file, std::ios::binary);
    // The PNG signature followed by plain text: a check of the first bytes takes it for a PNG, but
    // decoding it fails.
    out << "\x89PNG\r\n\x1a\n not really a picture";
    return static_cast<bool>(out);
  }
  auto colour = hexColour(picture);
  if (!colour) return false;
  ImageIOBitmap bitmap;
  bitmap.width = bitmap.height = CustomAvatarElementCatalogue::kThumbnailPixels;
  bitmap.rgba.reserve(bitmap.width * bitmap.height * 4);
  // Each pixel goes in as red, green, blue and opaque alpha: "#407676" becomes 40 76 76 FF.
  for (std::uint32_t i = 0; i < bitmap.width * bitmap.height; ++i)
    for (std::uint8_t channel : {static_cast<std::uint8_t>(*colour >> 16), static_cast<std::uint8_t>(*colour >> 8),
                                 static_cast<std::uint8_t>(*colour), std::uint8_t{0xFF}})
      bitmap.rgba.push_back(channel);
  return ImageIOWritePNG(bitmap, file.string());
}

}  // namespace

std::optional<CustomAvatarElementCatalogue> CustomAvatarElementCatalogue::fromJSON(const nlohmann::json& json,
                                                                                   const std::string& folder,
                                                                                   std::string* error) {
  if (!json.is_object()) {
    if (error) *error = "not an object";
    return std::nullopt;
  }
  CustomAvatarElementCatalogue catalogue;
  auto path = [&](const Entry& e) { return (std::filesystem::path(folder) / e.thumbnail).string(); };
  // The && chain stops at the first section that fails, so error keeps that section's message.
  bool ok = readSection(json, "elements", false, error,
                        [&](int category, const Entry& e) {
                          catalogue.elements[category].push_back({e.id, 0, e.name, path(e)});
                        }) &&
            readSection(json, "effects", false, error,
                        [&](int category, const Entry& e) {
                          catalogue.effects[category].push_back({e.id, 0, e.name, path(e)});
                        }) &&
            readSection(json, "colors", true, error, [&](int category, const Entry& e) {
              catalogue.colors[category].push_back({e.id, 0, e.name, e.color});
            });
  if (!ok) return std::nullopt;
  return catalogue;
}

std::optional<CustomAvatarElementCatalogue> CustomAvatarElementCatalogue::install(const std::string& folder,
                                                                                  std::string* error) {
  std::ifstream in(VLDataDirectory("Plover", PLOVER_SOURCE_DATA_DIR) / "avatar-elements.json");
  std::stringstream text;
  text << in.rdbuf();
  auto json = NSJSONSerialization::JSONObjectWithData(text.str(), error);
  if (!json) return std::nullopt;
  std::error_code failed;
  // The error_code form does not throw; a folder that could not be made shows when a picture fails
  // to be written.
  std::filesystem::create_directories(folder, failed);
  for (const char* section : {"elements", "effects"}) {
    std::string unwritten;
    bool read = readSection(*json, section, false, error, [&](int, const Entry& e) {
      // After the first failure no more files are written, though the walk goes on, and error
      // names that first file. Pictures already written stay on disk.
      if (unwritten.empty() && !writePicture(std::filesystem::path(folder) / e.thumbnail, e.picture))
        unwritten = e.thumbnail;
    });
    if (!read) return std::nullopt;
    if (!unwritten.empty()) {
      if (error) *error = "cannot write " + unwritten;
      return std::nullopt;
    }
  }
  // Colours are read only here, so a bad one fails the call after the pictures have been written.
  return fromJSON(*json, folder, error);
}

std::string CustomAvatarElementCatalogue::defaultFolder() {
  return (std::filesystem::path(NSHomeDirectory()) / "Library/Application Support/AvatarElements").string();
}
