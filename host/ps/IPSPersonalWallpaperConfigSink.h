/*
 * Reports changes to the user's wallpaper list and the progress of image and thumbnail downloads,
 * matched to a wallpaper by id.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

namespace ps {

// How a personal wallpaper's download went: 2 done, 3 failed; the service
// may report other steps as well.
using MeetingWallpaperDownloadStatus = std::int32_t;
inline constexpr MeetingWallpaperDownloadStatus kMeetingWallpaperDownloading = 1;
inline constexpr MeetingWallpaperDownloadStatus kMeetingWallpaperDownloaded = 2;
inline constexpr MeetingWallpaperDownloadStatus kMeetingWallpaperDownloadFailed = 3;

class IPSPersonalWallpaperConfigSink {
 public:
  virtual ~IPSPersonalWallpaperConfigSink() = default;
  virtual void OnPersonalWallpaperListChanged() {}
  // Pure, like the thumbnail handler below, so a sink must define both to be instantiated. The
  // status is a plain integer: a switch over the three constants needs a default branch.
  virtual void OnPersonalWallpaperDownloadStatusChanged(const Bsk::CStringT<char>& id,
                                                        MeetingWallpaperDownloadStatus status) = 0;
  virtual void OnPersonalWallpaperThumbDownloadStatusChanged(const Bsk::CStringT<char>& id,
                                                             MeetingWallpaperDownloadStatus status) = 0;
};

}  // namespace ps
