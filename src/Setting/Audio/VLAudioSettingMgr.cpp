/*
 * Passes a microphone or speaker switch from the router to the backend of the current process and
 * logs the outcome. Both switches take one path, on which missing ids and names become empty
 * strings and the Device value picks the backend call at the end. load() has to run before the
 * router can find the class under its protocol.
 */
#include "Setting/Audio/VLAudioSettingMgr.h"

#include "Base/VLSingleton.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Setting/Audio/VLAudioSettingBackend.h"
#include "Starling/VLRouterCenter.h"

namespace {
enum class Device { Microphone, Speaker };

// Nil and an empty string look the same to the backend after this.
Bsk::CStringT<char> toCString(const std::optional<std::string>& text) { return Bsk::CStringT<char>(text.value_or("")); }
// The pointer belongs to the optional passed in, so use it only while that optional lives.
const char* forLog(const std::optional<std::string>& text) { return text ? text->c_str() : "(null)"; }

// The switch's result; none when the interface it needs is missing.
std::optional<int> switchDevice(Device device, const std::optional<std::string>& deviceId,
                                const std::optional<std::string>& deviceName) {
  auto id = toCString(deviceId), name = toCString(deviceName);
  // Chosen by process alone: the unified-audio flag, which forOperation() follows, has no say in
  // device switches.
  auto& backend = VLAudioSettingBackend::ofProcess();
  return device == Device::Microphone ? backend.selectMicrophone(id, name) : backend.selectSpeaker(id, name);
}

void logSwitch(const char* method, const std::optional<std::string>& deviceId,
               const std::optional<std::string>& deviceName, int result) {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, deviceId:%s, deviceName:%s, result = %d", method,
                                                    forLog(deviceId), forLog(deviceName), result));
}
}  // namespace

void VLAudioSettingMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<VLAudioSettingProtocol>(VLClass<VLAudioSettingMgr>{});
}

std::shared_ptr<VLAudioSettingMgr> VLAudioSettingMgr::shared() { return VLSingleton<VLAudioSettingMgr>::shared(); }

VLAudioSettingMgr::VLAudioSettingMgr() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, %p", "-[VLAudioSettingMgr init]", static_cast<void*>(this)));
}

VLAudioSettingMgr::~VLAudioSettingMgr() {
  VLLogger::getLogger()->infoLog(
      NSStringWithFormat("%s, %p", "-[VLAudioSettingMgr dealloc]", static_cast<void*>(this)));
}

void VLAudioSettingMgr::changeMicDeviceId(const std::optional<std::string>& deviceId,
                                          const std::optional<std::string>& deviceName) {
  // Tests whether there is a result, not its value: a result of 0 is logged too, a missing
  // interface logs nothing.
  if (auto result = switchDevice(Device::Microphone, deviceId, deviceName))
    logSwitch("-[VLAudioSettingMgr changeMicDeviceId:deviceName:]", deviceId, deviceName, *result);
}

void VLAudioSettingMgr::changeSpeakerDeviceId(const std::optional<std::string>& deviceId,
                                              const std::optional<std::string>& deviceName) {
  if (auto result = switchDevice(Device::Speaker, deviceId, deviceName))
    logSwitch("-[VLAudioSettingMgr changeSpeakerDeviceId:deviceName:]", deviceId, deviceName, *result);
}

// Only the code counts, the device type is ignored: 3 answers true, 2 answers false.
bool VLAudioSettingMgr::refreshDevice(std::uint32_t code, std::uint32_t) { return code == 1 || code == 3 || code == 8; }
