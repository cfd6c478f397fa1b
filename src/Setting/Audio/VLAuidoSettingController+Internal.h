/*
 * Gives the controller's source files their common constants and two small lookups, all inline so
 * that several files can include them without clashing definitions.
 */
#pragma once

// What the audio settings controller's source files share.

#include <cstdint>
#include <memory>

#include "App/VQApplication.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"

namespace vl_audio_setting {

inline constexpr auto kPersonalVoiceComponent = static_cast<VLDownloadType>(6);
inline constexpr std::int32_t kPersonalVoiceIsolationMode = 4;
inline constexpr double kPanelTextSize = 16;

// Null when the router has no download service, so callers test the result before using it.
inline std::shared_ptr<VLDownloadPanelProtocol> downloadPrompt(VLDownloadDialogueType kind) {
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  return panels ? panels->dialogueForType(kind) : nullptr;
}

inline bool isStandaloneMeeting() { return VQApplication::isRunAsStandaloneMeeting(); }

}  // namespace vl_audio_setting
