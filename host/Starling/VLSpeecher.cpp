/*
 * Keeps announcements in two process-wide lists, one of texts spoken and one of delayed requests,
 * both guarded by one mutex. A delayed request is listed at once, and its text joins the spoken
 * list when its block runs on the main queue.
 */
#include "Starling/VLSpeecher.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/RecordLimit.h"

#include <mutex>

namespace {
std::mutex gMutex;
VLRecord<std::string> gSpoken;
VLRecord<VLSpeecher::DelayedRequest> gDelayed;
}  // namespace

void VLSpeecher::speakString(const std::string& text) {
  std::lock_guard lock(gMutex);
  gSpoken.push_back(text);
}
void VLSpeecher::speakString(const std::string& text, double delay) {
  {
    // The inner scope frees the mutex before dispatching.
    std::lock_guard lock(gMutex);
    gDelayed.push_back({text, delay});
  }
  // Seconds become whole nanoseconds: 0.5 gives 500000000.
  auto when = dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(delay * NSEC_PER_SEC));
  // The block owns a copy of the text, since the caller's string may be gone by then.
  dispatch_after(when, dispatch_get_main_queue(), [text] { speakString(text); });
}
std::vector<std::string> VLSpeecher::spokenStringsForTesting() {
  std::lock_guard lock(gMutex);
  return gSpoken;
}
std::vector<VLSpeecher::DelayedRequest> VLSpeecher::delayedRequestsForTesting() {
  std::lock_guard lock(gMutex);
  return gDelayed;
}
// Blocks already scheduled are not cancelled; they still add their text afterwards.
void VLSpeecher::resetForTesting() {
  std::lock_guard lock(gMutex);
  gSpoken.clear();
  gDelayed.clear();
}
