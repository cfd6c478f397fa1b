#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The one reader for values in a payload that came from outside the process
// (URL actions, bus calls, web-page messages), beside the parser that builds
// it. Every look-up answers nullopt (or null) when the key is missing, the
// payload is no dictionary, or the value has another type; nothing throws.
//
// Numbers follow the platform's boxing: a boolean is the number 0 or 1 and
// a number is a boolean (non-zero is YES). An integer of a given width cuts
// fractions off and clamps what is out of its range; NaN reads as 0.
class NSJSONPayload {
 public:
  // Reads the caller's payload, which must outlive the reader.
  explicit NSJSONPayload(const nlohmann::json& payload) : payload_(payload) {}
  explicit NSJSONPayload(nlohmann::json&&) = delete;

  // The entry of any type, or null.
  const nlohmann::json* value(const char* key) const {
    if (!payload_.is_object()) return nullptr;
    auto it = payload_.find(key);
    return it == payload_.end() ? nullptr : &*it;
  }

  template <std::integral Int>
  std::optional<Int> integer(const char* key) const {
    const auto* v = value(key);
    return v ? integerValue<Int>(*v) : std::nullopt;
  }
  std::optional<bool> boolean(const char* key) const {
    const auto* v = value(key);
    return v ? booleanValue(*v) : std::nullopt;
  }
  std::optional<std::string> string(const char* key) const {
    const auto* v = value(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
  }
  const nlohmann::json* dictionary(const char* key) const {
    const auto* v = value(key);
    return v && v->is_object() ? v : nullptr;
  }
  const nlohmann::json* array(const char* key) const {
    const auto* v = value(key);
    return v && v->is_array() ? v : nullptr;
  }

  // The same rules for a value on its own.
  template <std::integral Int>
  static std::optional<Int> integerValue(const nlohmann::json& v) {
    constexpr Int kMin = std::numeric_limits<Int>::min();
    constexpr Int kMax = std::numeric_limits<Int>::max();
    if (v.is_boolean()) return static_cast<Int>(v.get<bool>() ? 1 : 0);
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<Int>(u);
    }
    if (v.is_number_integer()) {
      auto i = v.get<std::int64_t>();
      if (i < 0 && (std::is_unsigned_v<Int> || i < static_cast<std::int64_t>(kMin))) return kMin;
      if (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(kMax)) return kMax;
      return static_cast<Int>(i);
    }
    if (v.is_number_float()) {
      double d = v.get<double>();
      if (std::isnan(d)) return Int{0};
      // The limits as doubles are powers of two (or exact), so these compare exactly.
      if (d >= static_cast<double>(kMax)) return kMax;
      if (d <= static_cast<double>(kMin)) return kMin;
      return static_cast<Int>(d);
    }
    return std::nullopt;
  }
  static std::optional<bool> booleanValue(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_float()) {
      double d = v.get<double>();
      return !std::isnan(d) && d != 0;
    }
    if (v.is_number()) return v != 0;
    return std::nullopt;
  }

 private:
  const nlohmann::json& payload_;
};
