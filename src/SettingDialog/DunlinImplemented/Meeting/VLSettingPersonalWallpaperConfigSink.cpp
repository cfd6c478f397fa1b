/*
 * Each report takes two steps: the weak tab is locked on the calling thread, then a block holding
 * the tab and its own copy of the id carries the status to the main queue. The two callbacks
 * differ only in the tab method they end in.
 */
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingPersonalWallpaperConfigSink.h"

#include "Dispatch/Dispatch.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"

// Both run on the service's thread; the tab and the gallery are the main thread's.

void VLSettingPersonalWallpaperConfigSink::OnPersonalWallpaperDownloadStatusChanged(
    const Bsk::CStringT<char>& id, ps::MeetingWallpaperDownloadStatus status) {
  auto tab = tab_.lock();
  if (!tab) return;
  dispatch_async(dispatch_get_main_queue(), [tab, wallpaperID = id.str(), status] {
    tab->handlePersonalWallpaperDownloadStatus(status, wallpaperID);
  });
}

// Thumbnail reports share the status type with full images but end in a separate tab method.
void VLSettingPersonalWallpaperConfigSink::OnPersonalWallpaperThumbDownloadStatusChanged(
    const Bsk::CStringT<char>& id, ps::MeetingWallpaperDownloadStatus status) {
  auto tab = tab_.lock();
  if (!tab) return;
  dispatch_async(dispatch_get_main_queue(), [tab, wallpaperID = id.str(), status] {
    tab->handlePersonalWallpaperThumbnailDownloadStatus(status, wallpaperID);
  });
}
