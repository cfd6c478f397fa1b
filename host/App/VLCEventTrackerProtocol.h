#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// The tracker's class methods. Values and contexts are plain values; null is nil.
class VLCEventTrackerProtocol {
 public:
  virtual ~VLCEventTrackerProtocol() = default;
  virtual void trackSettingInteractionOfCategory(std::int32_t category, std::int32_t subcategory,
                                                 std::int32_t settingName, std::int32_t settingType,
                                                 const nlohmann::json& oldValue, const nlohmann::json& newValue,
                                                 const nlohmann::json& context) = 0;
  virtual void trackSettingInteractionWithSource(std::int32_t source, std::int32_t feature, std::int32_t location,
                                                 std::int32_t name, const nlohmann::json& context) = 0;
  virtual void trackChatEventWithNameV2(std::int32_t name, std::int32_t featureName, std::int32_t subFeature,
                                        std::int32_t source, std::int32_t location, std::int32_t eventType,
                                        const nlohmann::json& jid, const nlohmann::json& context) {
    (void)name, (void)featureName, (void)subFeature, (void)source, (void)location, (void)eventType, (void)jid,
        (void)context;
  }
};
