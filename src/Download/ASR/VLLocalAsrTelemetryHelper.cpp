/*
 * Turns the steps of a model's check, download and installation into telemetry events. Each track
 * method fills an info record with the values it knows, and all of them end in
 * trackMetricsWithName, which builds one event, converts the records and sends it. Nothing is
 * stored between calls, and an event is dropped silently when the telemetry interface cannot be
 * reached.
 */
#include "Download/ASR/VLLocalAsrTelemetryHelper.h"

#include <chrono>

#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"

namespace {

constexpr const char* kTelemetryModuleID = "com.veltus.module.telemetry.biz";
constexpr const char* kTelemetryInterfaceID = "veltus.class.iVelttelemetryBizAPI";
constexpr int kClientV2TelemetryNumber = 3;
constexpr int kLocalAsrEventGroup = 38;
constexpr int kLocalAsrHeaderValue = 3;

// The optional fields stay unset, which is how an event says a value is unknown rather than false.
VLLocalAsrEntityInfo named(const std::string& name) {
  VLLocalAsrEntityInfo info;
  info.modelName = name;
  return info;
}

// An empty version is accepted here; convertEntityInfo leaves it out later.
VLLocalAsrEntityInfo versioned(const std::string& name, const std::string& version) {
  auto info = named(name);
  info.modelVersion = version;
  return info;
}

void sendOne(int eventId, const VLLocalAsrEntityInfo& info) {
  VLLocalAsrTelemetryHelper::trackLocalAsrMetricsWithName(eventId, {info});
}

}  // namespace

// Sends one event for the whole list, not one per model; an empty list still sends an event,
// without entities.
void VLLocalAsrTelemetryHelper::trackCheckUpdateModels(const std::vector<VLLocalAsrEntityInfo>& infos) {
  trackLocalAsrMetricsWithName(kCheckUpdateModels, infos);
}

// Carries no result, unlike the overload below, which sends the same event id with one.
void VLLocalAsrTelemetryHelper::trackCheckUpdateExecuteWithModelName(const std::string& name) {
  sendOne(kCheckUpdateExecute, named(name));
}

void VLLocalAsrTelemetryHelper::trackCheckUpdateExecuteWithModelName(const std::string& name, bool result) {
  auto info = named(name);
  info.result = result;
  sendOne(kCheckUpdateExecute, info);
}

void VLLocalAsrTelemetryHelper::trackCheckUpdateRequestWithModelName(const std::string& name) {
  sendOne(kCheckUpdateRequest, named(name));
}

void VLLocalAsrTelemetryHelper::trackCheckUpdateResponseWithModelName(const std::string& name,
                                                                      const std::string& version, bool result) {
  auto info = versioned(name, version);
  info.result = result;
  sendOne(kCheckUpdateResponse, info);
}

void VLLocalAsrTelemetryHelper::trackDownloadRequestWithModelName(const std::string& name, const std::string& version) {
  sendOne(kDownloadRequest, versioned(name, version));
}

void VLLocalAsrTelemetryHelper::trackDownloadResponseWithModelName(const std::string& name, const std::string& version,
                                                                   bool result) {
  auto info = versioned(name, version);
  info.result = result;
  sendOne(kDownloadResponse, info);
}

void VLLocalAsrTelemetryHelper::trackBeginInstallModelWithModelName(const std::string& name,
                                                                    const std::string& version) {
  sendOne(kBeginInstallModel, versioned(name, version));
}

void VLLocalAsrTelemetryHelper::trackInstallModelResultWithModelName(const std::string& name,
                                                                     const std::string& version, bool result) {
  auto info = versioned(name, version);
  info.result = result;
  sendOne(kInstallModelResult, info);
}

void VLLocalAsrTelemetryHelper::trackLocalAsrMetricsWithName(int eventId,
                                                             const std::vector<VLLocalAsrEntityInfo>& infos) {
  trackMetricsWithName(eventId, infos);
}

// The common end of all track methods; the header values set here are therefore the same for every
// event.
void VLLocalAsrTelemetryHelper::trackMetricsWithName(int eventId, const std::vector<VLLocalAsrEntityInfo>& infos) {
  auto* telemetry = getClientV2TelemetryInterface();
  if (!telemetry) return;
  Bsk::TelemetryEventRecord record;
  record.headerFlag1 = true;
  record.headerFlag2 = true;
  record.eventId = eventId;
  // Seconds with a fraction, not whole milliseconds.
  record.timeSince1970 = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  record.eventGroup = kLocalAsrEventGroup;
  record.headerValue = kLocalAsrHeaderValue;
  for (const auto& info : infos) record.localAsrEntities.push_back(convertEntityInfo(info));
  telemetry->SendEvent(record, {});
}

// Copies only what was really set. A refused check, tracked with version "" and result false,
// yields an entity with the name and the false result but no version.
Bsk::LocalAsrTelemetryEntity VLLocalAsrTelemetryHelper::convertEntityInfo(const VLLocalAsrEntityInfo& info) {
  Bsk::LocalAsrTelemetryEntity entity;
  entity.modelName = info.modelName;
  // A plain bool cannot tell "false" from "not given", so the companion flag decides; whoever sets
  // isFirstTime must set hasIsFirstTime too, or the value is lost. The random delay works the same
  // way.
  if (info.hasIsFirstTime) entity.isFirstTime = info.isFirstTime;
  if (info.modelVersion && !info.modelVersion->empty()) entity.modelVersion = *info.modelVersion;
  entity.downloadStatus = info.downloadStatus;
  if (info.hasRandomDelaySeconds) entity.randomDelaySeconds = info.randomDelaySeconds;
  entity.result = info.result;
  return entity;
}

// Looked up anew for each event, so telemetry that becomes available later is picked up without a
// restart. A null at any step of the chain gives null.
Bsk::IClientV2TelemetryAPI* VLLocalAsrTelemetryHelper::getClientV2TelemetryInterface() {
  auto* service = BskMQ_GetService();
  if (!service) return nullptr;
  auto* module = service->GetModule(kTelemetryModuleID);
  if (!module) return nullptr;
  // static_cast checks nothing at run time, so the interface id and the type named here must be
  // changed together.
  auto* biz = static_cast<Bsk::IVeltTelemetryBizAPI*>(module->GetInterface(kTelemetryInterfaceID));
  return biz ? biz->GetClientTelemetryInterface(kClientV2TelemetryNumber) : nullptr;
}
