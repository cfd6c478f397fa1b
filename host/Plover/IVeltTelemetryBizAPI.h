#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The host's telemetry module as the message-queue registry hands it out
// (module "com.veltus.module.telemetry.biz", interface
// "veltus.class.iVelttelemetryBizAPI"). Tests register their own.
namespace Bsk {

// One local speech-recognition entity, fields in the host's order.
struct LocalAsrTelemetryEntity {
  std::string modelName;
  std::optional<bool> isFirstTime;
  std::optional<std::string> modelVersion;
  std::optional<bool> downloadStatus;
  std::optional<double> randomDelaySeconds;
  std::optional<bool> result;
  bool operator==(const LocalAsrTelemetryEntity&) const = default;
};

struct TelemetryEventRecord {
  bool headerFlag1 = false;
  bool headerFlag2 = false;
  int eventId = 0;
  double timeSince1970 = 0;
  int eventGroup = 0;
  int headerValue = 0;
  std::vector<LocalAsrTelemetryEntity> localAsrEntities;
};

class IClientV2TelemetryAPI {
 public:
  virtual ~IClientV2TelemetryAPI() = default;
  virtual void SendEvent(const TelemetryEventRecord& record, const std::map<std::string, std::string>& extra) = 0;
};

class IVeltTelemetryBizAPI {
 public:
  virtual ~IVeltTelemetryBizAPI() = default;
  // The client telemetry interface handed out for a number, or null.
  virtual IClientV2TelemetryAPI* GetClientTelemetryInterface(int number) = 0;
};

}  // namespace Bsk
