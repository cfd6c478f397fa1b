#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSWindow.h"
#include "Download/VLDownloadTypes.h"
#include "Helper/VLDownloadPanelProtocol.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLOndemandProtocol.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLRouterCenter.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/VLUtil.h"

// What the studio-effects rows share: the media-processing component and
// its prompt, the manager of the process, and text helpers.
namespace vl_studio {

inline constexpr VLDownloadType kPinholeType = 4;
inline constexpr std::int64_t kSceneEmbedded = 3;
inline constexpr const char* kNoteDataDownloaded = "kVLFaceMakeupDataDownloaded";
inline constexpr const char* kNoteThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
inline constexpr const char* kCustomContext = "custom";

inline bool isPinholeInstalled() {
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return ondemand && ondemand->isInstalledForType(kPinholeType);
}

// The studio-effects prompt over the row's window (none in a host's page);
// the block hears whether the component is installed afterwards.
inline void promptForPinhole(const std::shared_ptr<VLContentCollectionView>& view, std::int64_t scene,
                             std::function<void(bool installed)> completion) {
  auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypeStudioEffects) : nullptr;
  if (!prompt) return;
  std::shared_ptr<NSWindow> window = scene == kSceneEmbedded || !view ? nullptr : view->window();
  prompt->downloadInWindow(window, nullptr, [completion = std::move(completion)](VLDownloadResult result, NSErrorPtr) {
    if (completion) completion(result == VLDownloadResultSucceeded);
  });
}

template <class Manager>
std::shared_ptr<Manager> manager() {
  return VLRouterCenter::shared().singletonForProtocol<Manager>();
}
template <class Manager>
void reloadPagesIfNeed() {
  if (auto m = manager<Manager>()) m->reloadDataIfNeed();
}
template <class Manager>
void track(std::int32_t name, const std::string& context) {
  if (auto m = manager<Manager>()) m->trackVESettingInteractionWithName(name, context.empty() ? kCustomContext : context);
}
template <class Manager>
bool avatarOpened() {
  auto m = manager<Manager>();
  return m && m->is3DAvatarOpened();
}

inline bool isWindowVisible(const std::shared_ptr<VLContentCollectionView>& view) {
  auto window = view ? view->window() : nullptr;
  return window && window->isVisible();
}

// "%@, %@" and "%d of %lld" of the tiles, filled as text.
inline std::string accessibilityValue(const std::string& prefix, const std::string& name) {
  return prefix + ", " + name;
}
inline std::string accessibilityPosition(std::int64_t item, std::int64_t count) {
  return std::to_string(item + 1) + " of " + std::to_string(count);
}

}  // namespace vl_studio

namespace vl_studio {
// A note reaches its row on the main thread, at once when posted there.
template <class Row>
void onMainThread(const std::weak_ptr<Row>& weak, const NSNotification& note,
                  void (Row::*handler)(const NSNotification&)) {
  if (NSThread::isMainThread()) {
    if (auto row = weak.lock()) (row.get()->*handler)(note);
    return;
  }
  dispatch_async(dispatch_get_main_queue(), [weak, note, handler] {
    if (auto row = weak.lock()) (row.get()->*handler)(note);
  });
}
}  // namespace vl_studio

namespace vl_studio {
// A number of a note's user info, a boolean read as 0 or 1; 0 when missing.
inline std::int64_t noteNumber(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return 0;
  auto it = info.find(key);
  if (it == info.end()) return 0;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number()) return static_cast<std::int64_t>(it->get<double>());
  return 0;
}
}  // namespace vl_studio
