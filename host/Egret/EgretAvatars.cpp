/*
 * Holds the avatar settings and counters that the conference helper and egret_avatars report, and
 * lets egret_controls set them or finish simulated downloads. A finished download first updates
 * the stored answer on success, then queues the news on the main queue, as a notification or, for
 * the video model, as a call to the protocol's listeners. reset() returns the values held here to
 * their starting state.
 */
#include "Egret/EgretAvatars.h"

#include <atomic>
#include <mutex>
#include <string>

#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/IVLConfReactionsMgr.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The mutex guards the string; the flag and the numbers are atomic and are used without it.
struct AvatarState {
  std::mutex mutex;
  std::string hostJoinVak;
  std::atomic<bool> multiJoin{false};
  std::atomic<int> persist{0};
  std::atomic<int> brbCleans{0};
};
AvatarState& avatarState() { return *VLKitShared<AvatarState>(); }

class SimulatedReactionsMgr : public IVLConfReactionsMgr {
 public:
  // The count lives in the shared state rather than in the manager, so reset() can clear it while
  // callers keep their manager.
  void cleanBRBIfNeeded() override { ++avatarState().brbCleans; }
};

// The block captures name as a bare pointer and runs later, so callers must pass text that lives
// long enough, such as a string literal. The info is moved into the block and needs no such care.
void postOnMain(const char* name, nlohmann::json info) {
  dispatch_async(dispatch_get_main_queue(), [name, info = std::move(info)] {
    NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, info);
  });
}
}  // namespace

std::shared_ptr<VQConfHelper> VLConfSession::vqConfHelper() const { return VQConfHelper::sharedConfHelper(); }

std::string VQConfHelper::getHostJoinVak() const {
  std::lock_guard lock(avatarState().mutex);
  return avatarState().hostJoinVak;
}
bool VQConfHelper::IsMultiJoinSubProcess() const { return avatarState().multiJoin; }

namespace egret_avatars {
int settingPersist() { return avatarState().persist; }
void setSettingPersist(bool persist) { avatarState().persist = persist ? 1 : 0; }
std::shared_ptr<IVLConfReactionsMgr> reactionsMgr() { return VLKitShared<SimulatedReactionsMgr>(); }
void reset() {
  auto& s = avatarState();
  {
    std::lock_guard lock(s.mutex);
    s.hostJoinVak.clear();
  }
  s.multiJoin = false;
  s.persist = 0;
  s.brbCleans = 0;
}
}  // namespace egret_avatars

namespace egret_controls {
void setHostJoinVak(const std::string& token) {
  std::lock_guard lock(avatarState().mutex);
  avatarState().hostJoinVak = token;
}
void setMultiJoinSubProcess(bool on) { avatarState().multiJoin = on; }
bool avatarSettingPersist() { return avatarState().persist != 0; }
void setAvatarSettingPersist(bool persist) { egret_avatars::setSettingPersist(persist); }
int brbCleanCount() { return avatarState().brbCleans; }

void finishCustomAvatarDownload(std::int32_t type, std::int32_t index, std::int32_t result) {
  // Readiness is set before the notification is queued, so observers already find the data ready.
  // A result of 0, for example, is still posted but changes no readiness.
  if (result == 1) setCustomAvatarDataReady({type, index});
  postOnMain("kCustom3DAvatarAllElementsInAvatarDownloaded", {{"result", result}, {"type", type}, {"index", index}});
}
void finishDefaultComponentDownload(std::int32_t result) {
  if (result == 1) setAnswer("IsDefaultComponentReady", 1);
  postOnMain("kCustom3DAvatarAllElementsInDefaultComponentDownloaded", {{"result", result}});
}
void finishVideoModelDownload(bool success) {
  if (success) setAnswer("IsVideoModelDownloaded", 1);
  dispatch_async(dispatch_get_main_queue(), [success] {
    // Success and failure both reach the listeners; the stored answer changes for success alone,
    // leaving an earlier 1 in place after a failure.
    VLRouterCenter::shared().posterForProtocol<VLRealisticAvatarProtocol>().post(
        [success](VLRealisticAvatarProtocol& target) { target.onVideoModelDownloaded(success); });
  });
}
}  // namespace egret_controls
