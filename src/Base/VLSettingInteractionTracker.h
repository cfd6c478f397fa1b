#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// The one place that reports a setting interaction to the host's tracker,
// shared by the settings and chat facades so both derive the same subcategory.
class VLSettingInteractionTracker {
 public:
  static std::int32_t subcategoryForName(std::int32_t name);
  // Category 6 (settings); nothing when no tracker is bound.
  static void track(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                    const nlohmann::json& newValue, const nlohmann::json& context);
  // The My Account page's own category, 9: its device-list names (117 to
  // 119) have subcategory 22, the others none.
  static std::int32_t accountSubcategoryForName(std::int32_t name);
  static void trackAccount(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                           const nlohmann::json& newValue, const nlohmann::json& context);
};
