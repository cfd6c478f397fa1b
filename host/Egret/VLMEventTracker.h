#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// The meeting's client telemetry for video avatars. Recorded among the
// meeting's calls: "trackVideoAvatarClientInteraction 92 109 417".
class VLMEventTracker {
 public:
  static void trackVideoAvatarClientInteractionWithEventSource(std::int32_t source, std::int32_t location,
                                                               std::int32_t name, const nlohmann::json& context);
};
