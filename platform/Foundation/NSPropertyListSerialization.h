#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// XML property lists (Info.plist, the modules list) as JSON values: dict is
// an object, array an array, string, date and data (base64 text) are
// strings, integer and real are numbers, true and false booleans. Reading is
// depth- and size-limited and never throws; failures come back as nullopt.
class NSPropertyListSerialization {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

  static std::optional<nlohmann::json> propertyListWithData(std::string_view data, std::string* error = nullptr);
  static std::string dataWithPropertyList(const nlohmann::json& value);

  // dictionaryWithContentsOfFile: / writeToFile:atomically:.
  static std::optional<nlohmann::json> propertyListWithContentsOfFile(const std::filesystem::path& path);
  static bool writePropertyListToFile(const nlohmann::json& value, const std::filesystem::path& path);
};
