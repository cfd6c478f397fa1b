#pragma once

#include <memory>

#include "ps/IPSPersonalWallpaperConfigSink.h"

class VLSettingMeetingTab;

// Brings the service's personal-wallpaper download reports to the Meetings
// tab on the main queue. It holds the tab weakly: a report after the tab is
// gone is dropped.
class VLSettingPersonalWallpaperConfigSink : public ps::IPSPersonalWallpaperConfigSink {
 public:
  explicit VLSettingPersonalWallpaperConfigSink(std::weak_ptr<VLSettingMeetingTab> tab) : tab_(std::move(tab)) {}
  void OnPersonalWallpaperDownloadStatusChanged(const Bsk::CStringT<char>& id,
                                                ps::MeetingWallpaperDownloadStatus status) override;
  void OnPersonalWallpaperThumbDownloadStatusChanged(const Bsk::CStringT<char>& id,
                                                     ps::MeetingWallpaperDownloadStatus status) override;

 private:
  std::weak_ptr<VLSettingMeetingTab> tab_;
};
