#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The simulated host's audio side: its calling module (VLSipCallProtocol) and
// audio service (IVLAudioHelper) record what they are told, and device
// events are posted as the host's engine would.
namespace app_controls {
// Registers the router singletons, the headset control too (installSimulatedHost does).
void installSimulatedAudioHost();
// Either singleton out of the router (NO) or back in (YES).
void setCallingModulePresent(bool present);
void setAudioHelperPresent(bool present);
// What the headset control (VVHostHIDControlProtocol) answers; NO and NO at first.
void setHIDControlStates(bool headset, bool airpods);
// "onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI", "setEnableHIDControl YES", in order.
std::vector<std::string> callingModuleCalls();
// "add 13", "release 22", in order.
std::vector<std::string> audioFeatureCalls();
void clearAudioHostRecords();
// Posts IVLDeviceProtocol to every target, on the calling thread.
void postDeviceStatus(std::int32_t cmd, std::uint32_t param, std::uint32_t handle);
void postAudioLevel(std::uint32_t level, std::uint32_t handle, bool isMic);
}  // namespace app_controls
