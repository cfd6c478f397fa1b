/*
 * Builds a camera object from a service record and drives the service's bio-info verification on
 * that camera. The object does not keep a controller: a call finds it again from the device ID
 * through the scene's video manager, and when there is none it logs and returns without effect.
 * Starting and updating send the same kind of request, made from a mode and a fixed face area.
 * Stopping, the state query and the quality report go through the same lookup.
 */
#include "SettingsServiceClient/VLPSVideoDevice.h"

#include <cstring>

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
// The highest mode accepted in either direction; both conversions use it, so a change here widens
// or narrows them together.
constexpr std::int32_t kLastBioInfoMode = 6;
}  // namespace

std::shared_ptr<VLPSVideoDevice> VLPSVideoDevice::initWithVideoDevice(const ps::PSVideoDevice* device,
                                                                      VLPSScene scene) {
  // A record without an ID gives no object, since the ID is what the controller is later looked up
  // by.
  if (!device || device->deviceID.IsEmpty()) return nullptr;
  auto result = std::make_shared<VLPSVideoDevice>(scene);
  result->setIsVideo(true);
  result->setDeviceID(device->deviceID.str());
  result->setName(vlOptionalString(device->name));
  result->setAlias(vlOptionalString(device->alias));
  return result;
}

// In the order top, left, bottom, right. The values are edge positions measured from the top left
// as fractions, not distances inward from each side; nvqBioInfoForMode relies on that when it
// subtracts them.
NSEdgeInsets VLPSVideoDevice::expectedFaceAreaPercentage() { return {0.058, 0.295, 0.78, 0.705}; }

// Modes 0 to 6 pass through; others, such as -1 or 7, fall back to 0, so a request always carries
// a mode in range.
std::int32_t VLPSVideoDevice::bioInfoMode(long mode) {
  return mode >= 0 && mode <= kLastBioInfoMode ? static_cast<std::int32_t>(mode) : 0;
}

// The way back from the service gives -1 for an unknown mode, which keeps it apart from a real
// mode 0.
long VLPSVideoDevice::psBioInfoMode(std::int32_t mode) { return mode >= 0 && mode <= kLastBioInfoMode ? mode : -1; }

ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY VLPSVideoDevice::nvqBioInfoForMode(long mode) {
  auto area = expectedFaceAreaPercentage();
  ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY request;
  request.mode = bioInfoMode(mode);
  // Edges become origin and size: left 0.295 and top 0.058, width 0.705 - 0.295 = 0.41, height
  // 0.78 - 0.058 = 0.722.
  request.faceArea = {static_cast<float>(area.left), static_cast<float>(area.top),
                      static_cast<float>(area.right - area.left), static_cast<float>(area.bottom - area.top)};
  return request;
}

ps::IPSVideoDeviceController* VLPSVideoDevice::videoDeviceController() const {
  if (!deviceID() || deviceID()->empty()) return nullptr;
  auto* deviceMgr = VLPSMgr::appMgrForScene(scene())->videoMgr()->videoDeviceMgr();
  return deviceMgr ? deviceMgr->GetDeviceController(Bsk::CStringT<char>(*deviceID())) : nullptr;
}

void VLPSVideoDevice::enableBioInfoVerify(long mode) {
  auto* controller = videoDeviceController();
  if (!controller) {
    VLSettingLog("no videoDeviceController, skip");
    return;
  }
  VLSettingLogEmpty();
  controller->StartBioInfoVerify(nvqBioInfoForMode(mode));
}

void VLPSVideoDevice::updateBioInfoVerify(long mode) {
  auto* controller = videoDeviceController();
  if (!controller) {
    VLSettingLog("no videoDeviceController, skip");
    return;
  }
  VLSettingLogEmpty();
  controller->UpdateBioInfoVerify(nvqBioInfoForMode(mode));
}

void VLPSVideoDevice::disableBioInfoVerify() {
  auto* controller = videoDeviceController();
  if (!controller) {
    VLSettingLog("no videoDeviceController, skip");
    return;
  }
  VLSettingLogEmpty();
  controller->StopBioInfoVerify();
}

bool VLPSVideoDevice::isBioInfoVerifying() {
  auto* controller = videoDeviceController();
  if (!controller) {
    VLSettingLog("no videoDeviceController, skip");
    return false;
  }
  // Only a reply of exactly 1 counts as verifying. A missing controller also gives false, so false
  // does not prove that the camera was asked.
  bool verifying = controller->IsBioInfoVerifying() == 1;
  VLSettingLog("isVerifying: %d", verifying ? 1 : 0);
  return verifying;
}

std::optional<std::string> VLPSVideoDevice::avatarQualityReportJSON() {
  VLSettingLogEmpty();
  auto* controller = videoDeviceController();
  if (!controller) {
    VLSettingLog("no videoDeviceController, skip");
    return std::nullopt;
  }
  ps::PSBioInfoQualityReport report;
  if (controller->GetBioInfoVerifyQualityReport(report) != 1) {
    VLSettingLog("GetBioInfoVerifyQualityReport failed, skip");
    return std::nullopt;
  }
  // Must come before the search below, which reads from the pointer.
  if (!report.text || report.size == 0) {
    VLSettingLog("json_report is nullptr or json_report_size is 0, skip");
    return std::nullopt;
  }
  // Never past the stated size: the text need not end in a NUL.
  const void* nul = std::memchr(report.text, '\0', report.size);
  // With a size of 10 and a NUL at offset 4 the length is 4; with no NUL it is the full 10.
  std::size_t length = nul ? static_cast<const char*>(nul) - report.text : report.size;
  // Copies the text, so the returned value does not depend on the report's buffer.
  std::string json(report.text, length);
  VLSettingLog("json_report: %s", json.c_str());
  return json;
}
