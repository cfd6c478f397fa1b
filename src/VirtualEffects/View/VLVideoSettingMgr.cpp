/*
 * Registers the class for the video setting protocol and forwards camera changes to the process's
 * backend. Each request is logged before it is checked, so one that is turned down still leaves a
 * trace.
 */
#include "VirtualEffects/View/VLVideoSettingMgr.h"

#include "Base/VLSingleton.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

namespace {
constexpr const char* kChangeCamera = "-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]";
}  // namespace

void VLVideoSettingMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<VLVideoSettingProtocol>(VLClass<VLVideoSettingMgr>{});
}

std::shared_ptr<VLVideoSettingMgr> VLVideoSettingMgr::shared() { return VLSingleton<VLVideoSettingMgr>::shared(); }

VLVideoSettingMgr::~VLVideoSettingMgr() {
  VLLogger::getLogger()->infoLog(
      NSStringWithFormat("%s, %p", "-[VLVideoSettingMgr dealloc]", static_cast<void*>(this)));
}

void VLVideoSettingMgr::changeCameraDeviceId(const std::optional<std::string>& deviceId,
                                             const std::optional<std::string>& deviceName) {
  // A null id or name is printed as text, because %s needs a valid pointer.
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, deviceId = %s, deviceName = %s", kChangeCamera,
                                                    deviceId ? deviceId->c_str() : "(null)",
                                                    deviceName ? deviceName->c_str() : "(null)"));
  // A missing or empty id selects nothing, while a missing name is passed on as it is.
  if (!deviceId || deviceId->empty()) return;
  VLVirtualEffectsBackend::ofProcess().selectCamera(*deviceId, deviceName);
}
