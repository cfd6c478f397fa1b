/*
 * Carries the download route over the bus and keeps no state of its own. The child's start and
 * cancel are calls whose replies are reduced to a boolean; the main process's progress, completion
 * and state changes are posted as events. Both directions build their JSON from the key names in
 * the header, so sender and receiver must change together.
 */
#include "Download/VLDownloadXProcRoute.h"

#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcEventPoster.h"
#include "Plover/ProcessType.h"

namespace {
constexpr int kMainProcessType = 1;

// An error outweighs any reply. After that only a true boolean or number passes: true is accepted,
// while false, 0, null and the string "true" are not.
bool isAcceptedReply(const nlohmann::json& reply, const NSErrorPtr& error) {
  if (error || !(reply.is_number() || reply.is_boolean())) return false;
  return NSJSONPayload::booleanValue(reply).value_or(false);
}
}  // namespace

bool VLDownloadXProcRoute::isMainProcess() { return Bsk::GetProcessType() == kMainProcessType; }

void VLDownloadXProcRoute::childStartDownloadType(
    VLDownloadType type, const std::string& token, bool needCallback, const std::string& childId,
    std::function<void(bool accepted, const NSErrorPtr& error)> completion) {
  nlohmann::json payload{{keyType, type}, {keyToken, token}, {keyNeedCallback, needCallback}, {keyChildId, childId}};
  VLXProcEventBus::toPTBus()->publishCallToPath(startDownloadPath, payload,
                                                [completion](const nlohmann::json& reply, const NSErrorPtr& error) {
                                                  // The error is handed on with the verdict, so a
                                                  // caller can tell a bus failure (error set) from a
                                                  // refusal (error null). An empty completion is
                                                  // allowed.
                                                  if (completion) completion(isAcceptedReply(reply, error), error);
                                                });
}

void VLDownloadXProcRoute::childCancelType(VLDownloadType type, const std::string& token, const std::string& childId,
                                           std::function<void(bool accepted)> completion) {
  nlohmann::json payload{{keyType, type}, {keyChildId, childId}};
  // The key is left out rather than sent empty, because the main adapter reads a missing token as
  // the whole type but refuses an empty one.
  if (!token.empty()) payload[keyToken] = token;
  VLXProcEventBus::toPTBus()->publishCallToPath(cancelDownloadPath, payload,
                                                [completion](const nlohmann::json& reply, const NSErrorPtr& error) {
                                                  if (completion) completion(isAcceptedReply(reply, error));
                                                });
}

void VLDownloadXProcRoute::mainBroadcastProgressForType(VLDownloadType type, VLDownloadStage stage, double process) {
  VLXProcEventPoster::postFromPT(
      kEventDownloadProgress, {{keyType, type}, {keyStage, static_cast<std::uint32_t>(stage)}, {keyProcess, process}});
}

void VLDownloadXProcRoute::mainBroadcastCompleteForType(VLDownloadType type, VLDownloadResult result,
                                                        VLDownloadResultReason reason, const NSErrorPtr& error) {
  nlohmann::json info{{keyType, type}, {keyResult, result}, {keyReason, reason}};
  // An error object cannot travel in JSON, so its parts are sent separately. The three keys are
  // absent when there was no error.
  if (error) {
    info[keyErrorCode] = error->code();
    info[keyErrorDomain] = error->domain();
    info[keyErrorMessage] = error->localizedDescription();
  }
  VLXProcEventPoster::postFromPT(kEventDownloadComplete, info);
}

void VLDownloadXProcRoute::mainBroadcastStateChangedForType(VLDownloadType type, bool isDownloading) {
  VLXProcEventPoster::postFromPT(kEventDownloadStateChanged, {{keyType, type}, {keyIsDownloading, isDownloading}});
}
