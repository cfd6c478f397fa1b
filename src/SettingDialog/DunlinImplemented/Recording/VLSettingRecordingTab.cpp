/*
 * Registers the Recording tab and feeds its panel's model from the disk, the cloud-storage
 * callback and the transcoder's defaults suite. The last cloud-storage record is kept in the tab,
 * so each later update can write it again without a new callback. Callbacks are brought to the
 * main thread before they touch that record or the model.
 */
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingRecordingTab> VLSettingRecordingTab::shared() {
  return VLSingleton<VLSettingRecordingTab>::shared();
}

void VLSettingRecordingTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingRecordingTab>(VLClass<VLSettingRecordingTab>{});
}

void VLSettingRecordingTab::registerTab() {
  // The visibility test is passed as a callable, not as a value worked out here.
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDRecording,
                              [](VLSettingTabID) { return VLSettingRecordingViewController::isVisible(); });
}

bool VLSettingRecordingTab::isSaveAllRecordTemporalFilesEnabled() { return VLIsSaveAllRecordTemporalFilesEnabled(); }

void VLSettingRecordingTab::update() {
  auto* model = CSettingRecordingsDataModel::GetInstance();
  model->InitRecordingsDataModel();
  // The free space is measured at the model's own storage path, so this follows
  // InitRecordingsDataModel.
  model->UpdateLocalStorage(NSFileManager::defaultManager().availableDiskSpaceAtPath(model->localStoragePath.Get()));
  // A total of 0, as before any record has arrived, leaves the model's cloud figures alone.
  if (_cmrStorage.total != 0) {
    auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
    if (app && VLCloudRecordingGateOpen(app->ipsContext())) model->UpdateCloudStorage(_cmrStorage);
  }
  model->UpdateKeepUnconvertedFiles(isSaveAllRecordTemporalFilesEnabled());
}

void VLSettingRecordingTab::onCallbackUserCMRStorageInfo(const VLCMRStorageInfo* info) {
  VLSettingLogEmpty();
  if (!info) return;
  auto it = info->find(kCMRStorage);
  if (it == info->end()) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so both the cast
  // and the pointer it finds are tested.
  const auto* const* held = std::any_cast<const NB_webservice::CMRStorage_s*>(&it->second);
  if (!held || !*held) return;
  // The record is the host's for this call only; the model is the main thread's.
  const NB_webservice::CMRStorage_s copy = **held;
  // The weak reference lets a queued block do nothing if the tab is gone by the time it runs.
  auto apply = [weak = std::weak_ptr<VLSettingRecordingTab>(
                    std::dynamic_pointer_cast<VLSettingRecordingTab>(shared_from_this())),
                copy] {
    if (auto self = weak.lock()) {
      self->_cmrStorage = copy;
      self->update();
    }
  };
  if (NSThread::isMainThread())
    apply();
  else
    dispatch_async(dispatch_get_main_queue(), apply);
}
