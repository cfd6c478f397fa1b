/*
 * Simulates asking the user for capture access, with a status and a queue of handlers per media
 * type. A request only queues its handler; nothing runs until answerAccessRequests stores the
 * answer and calls the whole queue.
 */
#include "Starling/AVCaptureDevice+VLAuthorization.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Foundation/VLKitShared.h"
#include "Starling/Controls.h"

namespace {
struct AccessState {
  std::mutex mutex;
  std::map<std::string, AVAuthorizationStatus> status;
  std::map<std::string, std::vector<std::function<void(bool)>>> pending;
};
AccessState& state() { return *VLKitShared<AccessState>(); }
}  // namespace

AVAuthorizationStatus vl_authorizationStatusForMediaType(const std::string& mediaType) {
  std::lock_guard lock(state().mutex);
  auto it = state().status.find(mediaType);
  // A type that was never set or answered counts as authorised.
  return it == state().status.end() ? AVAuthorizationStatusAuthorized : it->second;
}

void vl_requestAccessForMediaType(const std::string& mediaType, std::function<void(bool)> completionHandler) {
  std::lock_guard lock(state().mutex);
  state().pending[mediaType].push_back(std::move(completionHandler));
}

namespace starling_controls {
void setAuthorizationStatus(const std::string& mediaType, long status) {
  std::lock_guard lock(state().mutex);
  state().status[mediaType] = static_cast<AVAuthorizationStatus>(status);
}

std::size_t pendingAccessRequests(const std::string& mediaType) {
  std::lock_guard lock(state().mutex);
  return state().pending[mediaType].size();
}

std::size_t answerAccessRequests(const std::string& mediaType, bool granted) {
  std::vector<std::function<void(bool)>> completions;
  {
    std::lock_guard lock(state().mutex);
    // The queue is taken out under the lock and run without it, so a handler may ask for the
    // status or make a new request, which then waits for the next answer.
    completions.swap(state().pending[mediaType]);
    // Stored before the handlers run, so they already read the new status.
    state().status[mediaType] = granted ? AVAuthorizationStatusAuthorized : AVAuthorizationStatusDenied;
  }
  // The join makes it valid to capture the local vector by reference.
  std::thread([&completions, granted] {
    for (auto& completion : completions)
      if (completion) completion(granted);
  }).join();
  // Empty handlers are skipped above but still counted.
  return completions.size();
}

void resetAuthorization() {
  std::lock_guard lock(state().mutex);
  state().status.clear();
  state().pending.clear();
}
}  // namespace starling_controls
