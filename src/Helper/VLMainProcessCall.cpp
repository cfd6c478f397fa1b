/*
 * Hands the call to the bus and returns true, except in a standalone meeting without a transport,
 * where only the path is logged.
 */
#include "Helper/VLMainProcessCall.h"

#include "App/VQApplication.h"
#include "Base/VLSettingLog.h"
#include "Kestrel/VLXProcEventBus.h"

bool VLPublishToMainProcess(const std::string& path, const nlohmann::json& payload) {
  if (VQApplication::isRunAsStandaloneMeeting() && !VLXProcEventBus::hasTransport()) {
    VLSettingLog("[VLXProc] no way to the main process, %s dropped", path.c_str());
    return false;
  }
  VLXProcEventBus::toPTBus()->publishCallToPath(path, payload);
  return true;
}
