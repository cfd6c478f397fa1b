#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// One usage event of the client's second telemetry channel.
struct VLClientV2EventTelemetry {
  std::int32_t source = 0;
  std::int32_t feature = 0;
  std::optional<std::int32_t> subFeature;
  std::int32_t eventType = 0;
  std::int32_t eventName = 0;
  std::optional<std::int32_t> eventLocation;
  bool operator==(const VLClientV2EventTelemetry&) const = default;
};

// The second telemetry channel. Headless: it keeps what it is handed, in order.
class VLClientV2EventTracker {
 public:
  static void trackClientEvent(const VLClientV2EventTelemetry& event);
  static std::vector<VLClientV2EventTelemetry> trackedEventsForTesting();
  static void resetForTesting();
};
