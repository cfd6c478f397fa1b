#pragma once

#include <memory>

#include "AppKit/NSOpenPanel.h"
#include "SettingDialog/Page/VLSettingItemController.h"

// The Recording panel's events (178 to 180): reveal the folder, choose a new
// one, keep the temporary files; the cloud-storage request and the panel's
// advanced mode. Main thread only.
class VLRecordingSettingController : public VLSettingItemController, public NSOpenSavePanelDelegate {
 public:
  VLSettingItemType type() const override { return 5; }

  void vlViewWillAppear() override;
  void initModule() override;
  void unInitModele() override;
  void setVUIAdvanceMode(bool advanced) override;
  bool DunlinAdvanceMode() override;
  void refreshModelUI() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) override;
  void handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool isInMeeting);
  void showRecordOpenPanel(bool inMeeting);
  void checkRecordCMRInfo();
  void enableSaveAllRecordTemporalFiles(bool enabled);
  static bool isSaveAllRecordTemporalFilesEnabled();

  void panelDidChangeToDirectoryURL(NSOpenPanel& panel, const std::filesystem::path& url) override;
  void panelSelectionDidChange(NSOpenPanel& panel) override;

  const std::shared_ptr<NSOpenPanel>& recordOpenPanel() const { return recordOpenPanel_; }

 private:
  std::shared_ptr<NSOpenPanel> recordOpenPanel_;
};
