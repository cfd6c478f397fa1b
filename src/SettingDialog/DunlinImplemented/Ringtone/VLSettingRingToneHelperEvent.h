#pragma once

// Router event protocol of the ringtone bundle updater: how a download ended.
class VLSettingRingToneHelperEvent {
 public:
  virtual ~VLSettingRingToneHelperEvent() = default;
  virtual void onRingtoneDownloadDidFinished() {}
  virtual void onRingtoneDownloadDidFailed() {}
};
