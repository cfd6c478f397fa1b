#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/Clock.h"
#include "Foundation/NSObject.h"
#include "Kestrel/VLAuthentication.h"

// Keys of a process-list entry.
extern const char* const kVLAudioShareProcessID;
extern const char* const kVLAudioShareProcessName;
extern const char* const kVLAudioShareProcessUserId;
extern const char* const kVLAudioShareProcessUserName;

// Installs the virtual audio driver that shares the computer's sound, and
// answers whether it is installed and whether the sound server runs or was
// restarted a moment ago. The host calls it; nothing in the module does.
class VLSettingAudioShareMgr : public NSObject, public VLAuthenticationDelegate {
 public:
  static std::shared_ptr<VLSettingAudioShareMgr> shared();

  // Installation results.
  static constexpr std::int64_t kInstalled = 0, kBundleMissing = 1, kDeclined = 2, kFailed = 4;
  // The identifier the shipped driver is built with.
  static constexpr const char* kDriverBundleIdentifier = "com.veltus.VeltAudioDevice";

  std::string getAudioDeviceKextSourceFilePath();
  std::string getAudioDevicePluginSourceFilePath();
  std::string getAudioDeviceKextFile();
  std::string getAudioDevicePluginFile();
  std::string getAudioDevicePluginInfoFile();
  bool isAudioDeviceInstalled();
  std::int64_t installAudioDevice() { return installAudioDevicePluginWithAppleScript(); }
  // Blocks while the administrator prompt is open and the steps run.
  std::int64_t installAudioDevicePluginWithAppleScript();
  std::string vl_authenticationGetPromptText() override;
  bool isCoreAudioRunning();
  bool isCoreAudioJustKilled();
  // One entry per process, in the kernel's order; empty when the table cannot be read.
  std::vector<nlohmann::json> getProcessList();
  std::optional<std::int32_t> getCoreAudioProcessID();
  // On the main loop's clock; nullopt before the first installation.
  const std::optional<TimeDelta>& coreAudioKilledTime() const { return coreAudioKilledTime_; }
  void setCoreAudioKilledTime(std::optional<TimeDelta> time) { coreAudioKilledTime_ = time; }

 private:
  // A system path under the host's system root.
  static std::string systemPath(const std::string& path);
  static bool isCoreAudio(const nlohmann::json& entry);

  std::optional<TimeDelta> coreAudioKilledTime_;
};
