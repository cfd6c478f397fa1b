#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"
#include "Foundation/RecordLimit.h"
#include "Plover/CStringT.h"

// The data model of the Notifications & Sounds panel.
class CNotifSoundsSettingDataModel : public CSettingDataModelBase {
 public:
  // One caller ID's ringtone row. Copies share their states, so a copy of
  // the list reaches the model's rows.
  struct RingtoneData {
    vui::State<int> selectedIndex{0};
    vui::State<bool> redraw{false};
    std::string displayName;
    std::string number;
    friend bool operator==(const RingtoneData& a, const RingtoneData& b) {
      return a.selectedIndex.Get() == b.selectedIndex.Get() && a.redraw.Get() == b.redraw.Get() &&
             a.displayName == b.displayName && a.number == b.number;
    }
  };
  static constexpr int kNoPreview = -1;

  CNotifSoundsSettingDataModel();
  static CNotifSoundsSettingDataModel* GetInstance() {
    return CSettingDataModelInstance<CNotifSoundsSettingDataModel>();
  }
  // Null until GetInstance first made the model.
  static CNotifSoundsSettingDataModel* GetInstanceIfExists();
  std::string name() const override { return "CNotifSoundsSettingDataModel"; }

  // Lists the sound files of the ringtone resource folder, by name.
  void UpdateRingtoneList();
  std::vector<std::string> ringtoneList() const;
  // The index chosen for a number (what a test set; 0 else).
  int GetSelectRingtoneIndex(int ringToneType, const std::string& number);
  void OnStopPlayRingtone();
  void OnRingtonePlaybackStopped(const Bsk::CStringT<char>& path);
  void OnAudioDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle);
  void UpdateOsRecordingSetting();
  void RefreshUpcomingMeetingsNotificationPermission();
  void OnUnSelect();
  // The ringtone that plays as a preview; kNoPreview when none does.
  int previewRingtone() const;
  void setPreviewRingtone(int index);

  vui::State<std::string> ringtoneResPath;
  vui::State<bool> chatEnabled;
  vui::State<bool> sipFeatureEnabled;
  vui::State<bool> sipFeatureEnabledForRingtones;
  vui::State<bool> mitelEnabled;
  vui::State<std::vector<vui::any>> callerIdRingtones;
  vui::State<bool> callerIdRowsRedraw;
  vui::State<bool> sharedLineGroupsPresent;
  vui::State<bool> sharedLineGroupsRedraw;
  vui::State<bool> callQueuesPresent;
  vui::State<bool> callQueuesRedraw;
  vui::State<bool> sharedLineAppearancesPresent;
  vui::State<bool> sharedLineAppearancesRedraw;
  vui::State<bool> phoneAndHelperPresent;
  vui::State<bool> focusControlAvailable;
  vui::State<int> incomingCallBlockChoice;
  vui::State<bool> incomingCallBlockFlagNegated;
  vui::State<bool> inCallNotificationChecked;
  vui::State<bool> notificationHelperPresent;
  vui::State<bool> systemOlderThan11;
  vui::State<bool> messageNotificationsChecked;
  vui::State<int> messageNotificationChoice;
  vui::State<int> exceptionGroupCount;
  vui::State<int> keywordCount;
  vui::State<int> exceptionContactCount;
  vui::State<bool> exceptionGroupCountReady;
  vui::State<bool> keywordCountReady;
  vui::State<bool> exceptionContactCountReady;

  // Test controls: the index GetSelectRingtoneIndex answers for a number, and
  // the operations called, in order ("OnStopPlayRingtone", ...).
  void setSelectedRingtoneIndexForTesting(const std::string& number, int index);
  std::vector<std::string> callsForTesting() const;
  nlohmann::json describe() const override;
  void resetForTesting() override;

 private:
  void record(std::string call);
  std::vector<std::string> ringtones_;
  int previewRingtone_ = kNoPreview;
  std::map<std::string, int> selectedIndexes_;
  VLRecord<std::string> calls_;
};
