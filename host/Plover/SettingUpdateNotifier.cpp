/*
 * Keeps setting updates in a record in memory, under one mutex, so that tests can read back a copy
 * and clear it.
 */
#include "Plover/SettingUpdateNotifier.h"

#include <mutex>

#include "Foundation/RecordLimit.h"

namespace {
std::mutex& mutex() {
  // Made on first use, so a call during another file's static initialisation finds it ready.
  static std::mutex m;
  return m;
}
VLRecord<vstref::SettingUpdate>& updates() {
  static VLRecord<vstref::SettingUpdate> r;
  return r;
}
}  // namespace

void vstref::NotifySettingUpdate(vpref::vPolicyScene scene, std::int32_t settingId, const std::string& value,
                                 std::int32_t flag) {
  std::lock_guard lock(mutex());
  vl_recordBounded(updates(), SettingUpdate{scene, settingId, value, flag});
}

std::vector<vstref::SettingUpdate> vstref::settingUpdatesForTesting() {
  std::lock_guard lock(mutex());
  return updates();
}

void vstref::resetSettingUpdatesForTesting() {
  std::lock_guard lock(mutex());
  updates().clear();
}
