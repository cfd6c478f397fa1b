/*
 * Decides whether cloud recording may be shown, and reads the keep-files flag from a user-defaults
 * suite whose name can be changed at run time. The suite name is process-wide state, and the flag
 * is looked up under whichever name is set at that moment.
 */
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"

#include <cstdint>
#include <mutex>

#include "Foundation/NSUserDefaults.h"
#include "ps/IPSContext.h"

namespace {
constexpr std::uint64_t kCloudRecordingFeatureBit = std::uint64_t{1} << 28;
constexpr const char* kDefaultTranscoderSuite = "velt.recording.transcoder";

struct Suite {
  std::mutex mutex;
  std::string name = kDefaultTranscoderSuite;
};
Suite& suite() {
  // Allocated once and never freed, so it stays usable while other statics are being destroyed.
  static auto* s = new Suite();
  return *s;
}
}  // namespace

bool VLCloudRecordingGateOpen(ps::IPSContext* context) {
  if (!context) return false;
  if (!(context->GetFeatureFlags() & kCloudRecordingFeatureBit)) return false;
  if (context->IsCloudRecordingEnabled() == 0) return false;
  return context->IsCloudRecordingStorageHidden() == 0;
}

const std::string& VLRecordingTranscoderSuiteName() {
  std::lock_guard lock(suite().mutex);
  return suite().name;
}

void VLSetRecordingTranscoderSuiteName(std::string suiteName) {
  std::lock_guard lock(suite().mutex);
  // An empty name restores the default suite.
  suite().name = suiteName.empty() ? kDefaultTranscoderSuite : std::move(suiteName);
}

bool VLIsSaveAllRecordTemporalFilesEnabled() {
  return NSUserDefaults::suiteNamed(VLRecordingTranscoderSuiteName())->boolForKey(kSaveAllTempRecordFilesKey);
}
