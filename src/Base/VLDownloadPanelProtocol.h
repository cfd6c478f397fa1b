#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSWindow.h"
#include "Base/VLDownloadTypes.h"

// The kind of a download prompt panel, by which feature pages ask for it.
using VLDownloadDialogueType = std::uint64_t;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeCodeSnippet = 0;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeVirtualBackground = 1;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeVideoFilter = 3;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeAvatar = 4;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeImmersiveScene = 6;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeStudioEffects = 7;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeShareVideo = 8;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeAppPinhole = 10;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeShareDeviceScreen = 11;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeShareBrowserTab = 12;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeSuppressBackgroundNoise = 13;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypePersonalizedVoice = 14;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeSmartRecognitionVoice = 15;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeHandGesture = 16;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeForcedVirtualBackground = 17;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeCefAgent = 18;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeClipsAIAvatar = 19;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeHandGestureInMeeting = 20;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypePortraitLighting = 21;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypePoseCorrection = 22;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeStudioVideoScene = 25;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeClipsRecorder = 26;
inline constexpr VLDownloadDialogueType VLDownloadDialogueTypeLast = 26;

// What a prompt panel offers the page that asked for it. The completion
// gets the result of all the panel's components together; after a failure
// it stays attached, so Try Again calls it again.
class VLDownloadPanelProtocol {
 public:
  virtual ~VLDownloadPanelProtocol() = default;
  virtual void downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock progress,
                                VLDownloadCompletionBlock completion) = 0;
  virtual void downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) = 0;
  virtual void download() = 0;
  virtual void updateFrameCenter(NSPoint center) = 0;
  // Cancels the download and closes the panel.
  virtual void close() = 0;
  virtual std::shared_ptr<NSWindow> presentedInWindow() const = 0;
};
