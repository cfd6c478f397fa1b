#include "Download/VLDownloadXProcRoute.h"

#include "Kestrel/VLXProcEventPoster.h"
#include "Plover/ProcessType.h"

namespace {
constexpr int kMainProcessType = 1;
}

bool VLDownloadXProcRoute::isMainProcess() { return Bsk::GetProcessType() == kMainProcessType; }

void VLDownloadXProcRoute::mainBroadcastProgressForType(VLDownloadType type, VLDownloadStage stage, double process) {
  VLXProcEventPoster::postFromPT(kEventDownloadProgress,
                                 {{keyType, type}, {keyStage, static_cast<std::uint32_t>(stage)}, {keyProcess, process}});
}

void VLDownloadXProcRoute::mainBroadcastCompleteForType(VLDownloadType type, VLDownloadResult result,
                                                        VLDownloadResultReason reason, const NSErrorPtr& error) {
  nlohmann::json info{{keyType, type}, {keyResult, result}, {keyReason, reason}};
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
