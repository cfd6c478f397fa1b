/*
 * Joins the Recording page to its router protocol and holds the one piece of state the tab adds,
 * the cloud-storage record that update reads.
 */
#pragma once

#include <memory>

#include "Curlew/CSettingRecordingsDataModel.h"
#include "SettingAPI/TabProtocols/IVLSettingRecordingTab.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLSettingRecordingTab : public VLSettingPageTab<VLSettingRecordingViewController>, public IVLSettingRecordingTab {
 public:
  static std::shared_ptr<VLSettingRecordingTab> shared();
  static void load();

  void registerTab() override;
  // Refreshes the Recording panel's model: folder, free space, cloud storage, keep-files flag.
  void update();
  void onCallbackUserCMRStorageInfo(const VLCMRStorageInfo* info) override;
  static bool isSaveAllRecordTemporalFilesEnabled();

  const NB_webservice::CMRStorage_s& cmrStorage() const { return _cmrStorage; }

 private:
  // Written on the main thread by the storage callback; while its total is 0, update does not pass
  // it to the model.
  NB_webservice::CMRStorage_s _cmrStorage;
};
