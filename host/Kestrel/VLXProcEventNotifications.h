#pragma once

#include <string>

// The names under which the main process's events (VLXProcEventPoster)
// arrive on the default notification centre of every process, with the
// event's user info.
inline constexpr const char* kVLXProcEventNotiDownloadProgress = "kVLXProcEventNotiDownloadProgress";
inline constexpr const char* kVLXProcEventNotiDownloadComplete = "kVLXProcEventNotiDownloadComplete";
inline constexpr const char* kVLXProcEventNotiDownloadStateChanged = "kVLXProcEventNotiDownloadStateChanged";

// The notification of an event id; "" for an event that has none.
std::string VLXProcEventNotificationName(int eventId);
