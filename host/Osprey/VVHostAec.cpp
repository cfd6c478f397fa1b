/*
 * Answers echo-cancellation queries from a table keyed by microphone and speaker id, and logs each
 * pair asked about. setRecommendedAec fills the table and aecQueries returns the log; all share
 * one state object and its mutex.
 */
#include "Osprey/VVHostAec.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Osprey/Controls.h"

namespace {
struct AecState {
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, bool> recommendations;
  VLRecord<std::pair<std::string, std::string>> calls;
};
AecState& aec() { return *VLKitShared<AecState>(); }
}  // namespace

extern "C" int VVHost_GetRecommendAecOption(const char* micID, const char* spkID, bool* enableAEC) {
  std::pair<std::string, std::string> pair{micID ? micID : "", spkID ? spkID : ""};
  std::lock_guard lock(aec().mutex);
  // Logged before the lookup, so a pair with no recommendation shows up in aecQueries too.
  aec().calls.push_back(pair);
  auto it = aec().recommendations.find(pair);
  if (it != aec().recommendations.end() && enableAEC) *enableAEC = it->second;
  return 0;
}

namespace osprey_controls {
void setRecommendedAec(const std::string& micID, const std::string& spkID, std::optional<bool> enable) {
  std::lock_guard lock(aec().mutex);
  // A stored false makes the query write false; nullopt erases the entry, and the query then
  // leaves the caller's flag as it was.
  if (enable)
    aec().recommendations[{micID, spkID}] = *enable;
  else
    aec().recommendations.erase({micID, spkID});
}
std::vector<std::pair<std::string, std::string>> aecQueries() {
  std::lock_guard lock(aec().mutex);
  return aec().calls;
}
void resetAec() {
  std::lock_guard lock(aec().mutex);
  aec().recommendations.clear();
  aec().calls.clear();
}
}  // namespace osprey_controls
