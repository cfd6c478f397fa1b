#pragma once

#include <cstdint>
#include <functional>

#include "Foundation/NSError.h"

// A downloadable component, by the number every gated feature names it with.
using VLDownloadType = std::uint64_t;
inline constexpr VLDownloadType VLDownloadTypeNone = 0;
inline constexpr VLDownloadType VLDownloadTypeCodeSnippet = 1;
inline constexpr VLDownloadType VLDownloadTypePhone = 2;
inline constexpr VLDownloadType VLDownloadTypeComponents = 3;
inline constexpr VLDownloadType VLDownloadTypePinhole = 4;
inline constexpr VLDownloadType VLDownloadTypeSkylark = 5;
inline constexpr VLDownloadType VLDownloadTypeNebulon = 6;
inline constexpr VLDownloadType VLDownloadTypeMail = 7;
inline constexpr VLDownloadType VLDownloadTypeCalendar = 8;
inline constexpr VLDownloadType VLDownloadTypeCefAgent = 9;
inline constexpr VLDownloadType VLDownloadTypeSchedulerPlugin = 10;
inline constexpr VLDownloadType VLDownloadTypeASRLibrary = 13;
inline constexpr VLDownloadType VLDownloadTypeASRModel = 14;
inline constexpr VLDownloadType VLDownloadTypeLocalization = 15;
inline constexpr VLDownloadType VLDownloadTypeClips = 16;
inline constexpr VLDownloadType VLDownloadTypeInterFont = 17;
inline constexpr VLDownloadType VLDownloadTypeMeeting = 18;

// A download object's progress through one download; 1 to 5 are in progress.
using VLDownloadStage = std::int32_t;
inline constexpr VLDownloadStage VLDownloadStageNone = 0;
inline constexpr VLDownloadStage VLDownloadStageInitial = 1;
inline constexpr VLDownloadStage VLDownloadStageRequesting = 2;
inline constexpr VLDownloadStage VLDownloadStageDownloading = 3;
inline constexpr VLDownloadStage VLDownloadStageUnzipping = 4;
inline constexpr VLDownloadStage VLDownloadStageCopying = 5;
inline constexpr VLDownloadStage VLDownloadStageFailed = 6;
inline constexpr VLDownloadStage VLDownloadStageFinished = 7;
inline constexpr VLDownloadStage VLDownloadStageCancelled = 8;

inline bool VLDownloadStageIsInProgress(VLDownloadStage stage) {
  return stage >= VLDownloadStageInitial && stage <= VLDownloadStageCopying;
}

using VLDownloadResult = std::uint64_t;
inline constexpr VLDownloadResult VLDownloadResultFailed = 0;
inline constexpr VLDownloadResult VLDownloadResultSucceeded = 1;
inline constexpr VLDownloadResult VLDownloadResultCancelled = 2;

using VLDownloadResultReason = std::uint64_t;
inline constexpr VLDownloadResultReason VLDownloadResultReasonNone = 0;
// The web service's reply held no download address or no version.
inline constexpr VLDownloadResultReason VLDownloadResultReasonNoURLOrVersion = 1;
// The installed copy is already the newest (with result 1).
inline constexpr VLDownloadResultReason VLDownloadResultReasonAlreadyNewest = 2;

// Callbacks of one download request; error is nil (empty) unless the
// download ended with one.
using VLDownloadProgressBlock = std::function<void(VLDownloadStage stage, double process)>;
using VLDownloadCompletionBlock = std::function<void(VLDownloadResult result, NSErrorPtr error)>;
using VLDownloadCompletionWithReasonBlock =
    std::function<void(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error)>;
