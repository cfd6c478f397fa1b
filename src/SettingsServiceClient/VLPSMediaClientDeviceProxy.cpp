#include "SettingsServiceClient/VLPSMediaClientDeviceProxy.h"

namespace {
constexpr int kPinholeDownloadType = 4;
constexpr int kNebulonDownloadType = 6;

// The download manager's answer, which is YES for every type: it does not
// look at the component's files. Asked here until the manager is in this
// build.
bool isInstalledForType(int) { return true; }
}  // namespace

bool VLPSMediaClientDeviceProxy::IsPinholeReady() { return isInstalledForType(kPinholeDownloadType); }

bool VLPSMediaClientDeviceProxy::IsNebulonXReady() { return isInstalledForType(kNebulonDownloadType); }

bool VLPSMediaClientDeviceProxy::IsVirtualDeviceReady() { return true; }
