#pragma once

#include <map>
#include <string>
#include <vector>

#include "Plover/IVeltTelemetryBizAPI.h"

// The host's telemetry module as a test sees it: every event it was sent.
class RecordingTelemetry : public Bsk::IVeltTelemetryBizAPI, public Bsk::IClientV2TelemetryAPI {
 public:
  static constexpr const char* kModule = "com.veltus.module.telemetry.biz";
  static constexpr const char* kInterface = "veltus.class.iVelttelemetryBizAPI";
  Bsk::IClientV2TelemetryAPI* GetClientTelemetryInterface(int number) override {
    askedNumbers.push_back(number);
    return number == 3 ? this : nullptr;
  }
  void SendEvent(const Bsk::TelemetryEventRecord& record, const std::map<std::string, std::string>& extra) override {
    records.push_back(record);
    extras.push_back(extra);
  }
  std::vector<int> eventIds() const {
    std::vector<int> ids;
    for (const auto& r : records) ids.push_back(r.eventId);
    return ids;
  }
  std::vector<int> askedNumbers;
  std::vector<Bsk::TelemetryEventRecord> records;
  std::vector<std::map<std::string, std::string>> extras;
};
