/*
 * Fans the service's camera callbacks out along two routes. Added, removed and run-started events
 * go to the video manager of each app manager, which tells the targets of its own scene.
 * Face-verification events skip those managers: the effects adapter gets the service's own struct
 * first, then the status targets get a converted form. Nothing is stored between calls.
 */
#include "SettingsServiceClient/VLPSVideoDeviceMgrSink.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSBioInfoVerifyStatus.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"

namespace {

template <class F>
void forEachVideoMgr(F&& call) {
  // The block ignores its bool pointer, so no scene's manager can cut the walk short for the
  // others.
  VLPSMgr::enumerateAppMgrsUsingBlock(
      [&](const std::shared_ptr<VLPSAppMgr>& appMgr, bool*) { call(*appMgr->videoMgr()); });
}

// Face checks two to five are warnings when they fail, six to nine errors
// when they fire; both map to the same four bits. The first is not read.
constexpr VLPSBioFaceStatusType kFaceBits[] = {1, 8, 2, 4};

std::shared_ptr<VLPSBioInfoVerifyStatus> statusRecord(const std::string& deviceID,
                                                      const ps::PSBioInfoVerifyStatusInfo& info) {
  // Both arrays of checks share the bit at position i: a zero in faceStatus[2] gives warning 8,
  // and a non-zero faceStatus[7] gives error 2.
  VLPSBioFaceStatusType warnings = 0, errors = 0;
  for (int i = 0; i < 4; ++i) {
    if (!info.faceStatus[1 + i]) warnings |= kFaceBits[i];
    if (info.faceStatus[5 + i]) errors |= kFaceBits[i];
  }
  auto status = std::make_shared<VLPSBioInfoVerifyStatus>();
  status->setWarningTypes(warnings);
  status->setErrorTypes(errors);
  // Only 1 and 2 pass through; any other value, such as 3, becomes 0.
  status->setVerifyStatus(info.verifyStatus == 1 || info.verifyStatus == 2 ? info.verifyStatus : 0);
  status->setDeviceID(deviceID);
  return status;
}

}  // namespace

void VLPSVideoDeviceMgrSink::OnVideoDeviceAdded(const Bsk::CStringT<char>& deviceID) {
  forEachVideoMgr([&](VLPSVideoMgr& videoMgr) { videoMgr.deviceAddedWithDeviceID(deviceID.str()); });
}

void VLPSVideoDeviceMgrSink::OnVideoDeviceRemoved(const Bsk::CStringT<char>& deviceID) {
  forEachVideoMgr([&](VLPSVideoMgr& videoMgr) { videoMgr.deviceRemovedWithDeviceID(deviceID.str()); });
}

void VLPSVideoDeviceMgrSink::OnVideoDeviceRunStarted(const Bsk::CStringT<char>& deviceID) {
  forEachVideoMgr([&](VLPSVideoMgr& videoMgr) { videoMgr.videoDeviceRunStartedWithDeviceID(deviceID.str()); });
}

void VLPSVideoDeviceMgrSink::OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& deviceID,
                                                          const ps::PSBioInfoVerifyStatusInfo& status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnBioInfoVerifyStatusChanged(deviceID, &status); });
  // One record is built and shared by all targets, so a target that altered it would change what
  // the later ones see.
  auto record = statusRecord(deviceID.str(), status);
  VLPSPostUnfiltered<VLPSVideoStatusProtocol>([&record](auto& t) { t.psBioInfoVerifyStatusChanged(record); });
}

void VLPSVideoDeviceMgrSink::OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& deviceID,
                                                          const ps::PSBioInfoVerifyErrorInfo& error) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnBioInfoVerifyInternalError(deviceID, &error); });
  const std::string id = deviceID.str();
  VLPSPostUnfiltered<VLPSVideoStatusProtocol>(
      [&id, &error](auto& t) { t.psBioInfoVerifyInternalError(error.errorCode, id); });
}
