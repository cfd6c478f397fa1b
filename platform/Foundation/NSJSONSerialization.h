#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The one parser for text that comes from outside the process (bus payloads,
// web-page messages, record texts, seed files). One pass builds the value:
// a container nested deeper than kMaxDepth is refused as soon as it opens,
// and so is anything after the value. Failures come back as values: nothing
// throws.
class NSJSONSerialization {
 public:
  static constexpr int kMaxDepth = 64;

  // The parsed value, or nullopt with a short reason in `error` (when given).
  static std::optional<nlohmann::json> JSONObjectWithData(std::string_view data, std::string* error = nullptr);
};
