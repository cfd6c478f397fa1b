/*
 * Chooses the object that carries out an audio operation, asking the process type and the
 * service's context anew on each call.
 */
#include "Setting/Audio/VLAudioSettingBackend.h"

#include "Base/VLSettingHelper.h"
#include "Plover/ProcessType.h"
#include "Setting/Audio/VLAudioConferenceBackend.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSContext.h"

namespace {
constexpr int kMainProcessType = 1;
}  // namespace

VLAudioSettingBackend& VLAudioSettingBackend::forOperation() {
  if (isUnified()) return service();
  return conference();
}

bool VLAudioSettingBackend::isUnified() {
  // The process type is tested first, so a process of another type answers false without reaching
  // for the settings service.
  if (Bsk::GetProcessType() != kMainProcessType) return false;
  auto* context = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsContext();
  return context && context->IsUnifiedAudioSettings() == 1;
}

VLAudioSettingBackend& VLAudioSettingBackend::ofProcess() {
  if (VLSettingHelper::isConfProcess()) return conference();
  return service();
}

VLAudioServiceBackend& VLAudioSettingBackend::service() {
  // Made on first use and never deleted, so a reference handed out stays valid until the process
  // ends.
  static auto* backend = new VLAudioServiceBackend;
  return *backend;
}

VLAudioConferenceBackend& VLAudioSettingBackend::conference() {
  static auto* backend = new VLAudioConferenceBackend;
  return *backend;
}
