#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// XML property lists (Info.plist, the modules list) as JSON values: dict is
// an object, array an array, string, date and data (base64 text) are
// strings, integer and real are numbers, true and false booleans. Reading is
// depth- and size-limited and never throws; failures come back as nullopt.
// Malformed, as for NSJSONSerialization: text that is not UTF-8 (character
// references included), a real that is not decimal (nan, inf, hexadecimal)
// or overflows, an integer outside 64 bits signed. The writer refuses what
// the reader would (a real that is not finite, among others), so the reader
// takes whatever it writes.
class NSPropertyListSerialization {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

  static std::optional<nlohmann::json> propertyListWithData(std::string_view data, std::string* error = nullptr);
  static std::optional<std::string> dataWithPropertyList(const nlohmann::json& value, std::string* error = nullptr);

  // dictionaryWithContentsOfFile: / writeToFile:atomically:.
  static std::optional<nlohmann::json> propertyListWithContentsOfFile(const std::filesystem::path& path);
  static bool writePropertyListToFile(const nlohmann::json& value, const std::filesystem::path& path);
};
