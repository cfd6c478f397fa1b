/*
 * Installs the bundled audio driver and finds the sound server process, which has to restart to
 * load it. The install first collects paths, existing copies and the signing requirement, then
 * runs its commands in one privileged step: remove old copies, stage, verify, copy into place,
 * kill the server. A scan of the kernel's process table serves both the running check and the
 * fallback lookup of the server's id. A finished install records the time that
 * isCoreAudioJustKilled later measures from.
 */
#include "Setting/Audio/VLSettingAudioShareMgr.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Bittern/LogMessage.h"
#include "Darwin/SystemRoot.h"
#include "Darwin/pwd.h"
#include "Darwin/sysctl.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Starling/VLUtil.h"

const char* const kVLAudioShareProcessID = "kVLAudioShareProcessID";
const char* const kVLAudioShareProcessName = "kVLAudioShareProcessName";
const char* const kVLAudioShareProcessUserId = "kVLAudioShareProcessUserId";
const char* const kVLAudioShareProcessUserName = "kVLAudioShareProcessUserName";

namespace fs = std::filesystem;

namespace {
constexpr const char* kDriverName = "VeltAudioDevice.driver";
constexpr const char* kKextName = "VeltAudioDevice.kext";
constexpr const char* kSystemKext = "/System/Library/Extensions/VeltAudioDevice.kext";
constexpr const char* kLibraryKext = "/Library/Extensions/VeltAudioDevice.kext";
constexpr const char* kPluginsFolder = "/Library/Audio/Plug-Ins/HAL";
constexpr const char* kTemporaryFolder = "/tmp";
constexpr const char* kStagingPrefix = "VeltAudioDevice.";
constexpr int kStagingRandomLength = 16;
constexpr const char* kSoundServer = "coreaudiod";
constexpr const char* kSoundServerUser = "_coreaudiod";
constexpr auto kJustKilled = std::chrono::seconds(3);
constexpr int kConsistencyLogLevel = 6;
constexpr int kConsistencyLogAbove = 7;

// Looks at the path itself and does not follow a link, so a dangling link counts as present and
// gets removed like any old copy. An empty path, or one that cannot be examined, counts as absent.
bool exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

std::string lowercased(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A staging folder name nobody can guess ahead of the prompt.
std::string stagingName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  // The array holds 62 characters and a terminator, so sizeof is 63 and the last valid index 61;
  // the bounds are inclusive.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string name = kStagingPrefix;
  for (int i = 0; i < kStagingRandomLength; ++i) name.push_back(kAlphabet[pick(source)]);
  return name;
}

// A value inside the requirement's double quotes.
std::string quoted(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    // Without the backslash, a quote in the value would end the string early: A"B becomes "A\"B".
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

// The string value of the extracted XML fragment.
std::string extractedString(const std::string& xml) {
  auto open = xml.find("<string>"), close = xml.find("</string>");
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  // The opening tag is 8 characters long. For <string>abc</string>, open is 0 and close is 11, so
  // 3 characters are taken from position 8.
  return xml.substr(open + 8, close - open - 8);
}
}  // namespace

std::shared_ptr<VLSettingAudioShareMgr> VLSettingAudioShareMgr::shared() {
  return VLSingleton<VLSettingAudioShareMgr>::shared();
}

// The driver, kext and staging paths get this prefix, so they all lie under the same root; the
// source paths in the bundle do not.
std::string VLSettingAudioShareMgr::systemPath(const std::string& path) { return darwin::systemRootPath() + path; }

// Prefers the copy in the app's bundle. The fallback path is returned without a check that
// anything is there.
std::string VLSettingAudioShareMgr::getAudioDeviceKextSourceFilePath() {
  auto builtIn = VQBundleHelper::builtInPlugInsPath();
  if (!builtIn.empty() && exists(builtIn + "/" + kKextName)) return builtIn + "/" + kKextName;
  auto plugins = VQBundleHelper::veltPluginsPath();
  // The file system does not expand "~", so it is replaced by HOME here; without HOME the path
  // stays as it is.
  if (plugins.rfind("~", 0) == 0)
    if (const char* home = std::getenv("HOME")) plugins = home + plugins.substr(1);
  return (fs::path(plugins) / kKextName).string();
}

std::string VLSettingAudioShareMgr::getAudioDevicePluginSourceFilePath() {
  auto builtIn = VQBundleHelper::builtInPlugInsPath();
  // An empty path makes the install end with kBundleMissing.
  return builtIn.empty() ? std::string() : builtIn + "/" + kDriverName;
}

std::string VLSettingAudioShareMgr::getAudioDeviceKextFile() { return systemPath(kSystemKext); }

std::string VLSettingAudioShareMgr::getAudioDevicePluginFile() {
  return systemPath(kPluginsFolder) + "/" + kDriverName;
}

std::string VLSettingAudioShareMgr::getAudioDevicePluginInfoFile() {
  return getAudioDevicePluginFile() + "/Contents/Info.plist";
}

bool VLSettingAudioShareMgr::isAudioDeviceInstalled() {
  bool installed = VLAudioSettingBackend::service().isAudioDeviceInstalled();
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, isVeltAudioDeviceInstalled = %d",
                                                    "-[VLSettingAudioShareMgr isAudioDeviceInstalled]", installed));
  return installed;
}

std::string VLSettingAudioShareMgr::vl_authenticationGetPromptText() {
  return localizedString("LN_Audio_Plugin_Restart_Audio_App");
}

std::int64_t VLSettingAudioShareMgr::installAudioDevicePluginWithAppleScript() {
  auto source = getAudioDevicePluginSourceFilePath();
  if (!exists(source)) return kBundleMissing;
  auto& auth = VLAuthentication::sharedInstance();
  // Set before the privileged step, so that the prompt can take its text from
  // vl_authenticationGetPromptText.
  auth.setDelegate(std::dynamic_pointer_cast<VLAuthenticationDelegate>(shared_from_this()));
  const auto systemKext = systemPath(kSystemKext), libraryKext = systemPath(kLibraryKext);
  const auto installed = getAudioDevicePluginFile(), plugins = systemPath(kPluginsFolder);
  const bool hasSystemKext = exists(systemKext), hasLibraryKext = exists(libraryKext);
  const bool hasDriver = exists(installed), hasPlugins = exists(plugins);
  const auto team = VQBundleHelper::getCodesignTeamIdentifer().value_or("");
  const auto authority = VQBundleHelper::getCodesignAuthority().value_or("");
  // codesign accepts the staged bundle only if its chain leads to Apple and its leaf certificate
  // carries this team and this name.
  const auto requirement = std::string("anchor apple generic and certificate leaf[subject.OU] = ") + quoted(team) +
                           " and certificate leaf[subject.CN] = " + quoted(authority);
  // A fresh, unguessable folder made by the privileged step itself: an
  // existing path fails the step instead of being trusted.
  const auto staging = systemPath(kTemporaryFolder) + "/" + stagingName();
  const auto staged = staging + "/" + kDriverName;

  auto result = auth.runPrivileged([&](const VLPrivilegedStepRunner& run) {
    auto ok = [&](std::vector<std::string> argv) { return run(argv).status == 0; };
    // Returns false so that a failing command can clean up and end the step in one statement.
    auto removeStaging = [&] {
      ok({"/bin/rm", "-rf", staging});
      return false;
    };
    // Unloads the old kext before deleting its files; if either command fails, the step ends
    // before anything is staged.
    if (hasSystemKext && (!ok({"/sbin/kextunload", systemKext}) || !ok({"/bin/rm", "-rf", systemKext}))) return false;
    if (hasLibraryKext && (!ok({"/sbin/kextunload", libraryKext}) || !ok({"/bin/rm", "-rf", libraryKext})))
      return false;
    if (hasDriver && !ok({"/bin/rm", "-rf", installed})) return false;
    // mkdir without -p fails on an existing path. That exit skips removeStaging, since the folder
    // found there was not made by this step. Mode 700 keeps other users out of the copy while it
    // is checked.
    if (!ok({"/bin/mkdir", "-m", "700", staging})) return false;
    if (!ok({"/bin/cp", "-r", source, staging})) return removeStaging();
    // The checks run on the staged copy, and that same copy is installed below, so a change to the
    // source after the copying has no effect.
    if (!ok({"codesign", "-v", "--verbose=4", "-R=" + requirement, staged})) return removeStaging();
    auto identifier =
        run({"plutil", "-extract", "CFBundleIdentifier", "xml1", "-o", "-", staged + "/Contents/Info.plist"});
    // A valid signature alone would also fit another bundle from the same signer, so the
    // identifier must match too.
    if (identifier.status != 0 || extractedString(identifier.output) != kDriverBundleIdentifier) return removeStaging();
    if (!hasPlugins && !ok({"/bin/mkdir", "-m", "755", plugins})) return removeStaging();
    if (!ok({"/bin/cp", "-r", staged, plugins})) return removeStaging();
    if (!ok({"/bin/rm", "-rf", staging})) return removeStaging();
    // Looked up only now, so the id still names the sound server when it is signalled.
    auto pid = auth.vl_getPID(kSoundServer);
    // An id below 1 means not found; the scan of the process table is then tried.
    if (pid < 1) pid = getCoreAudioProcessID().value_or(0);
    if (pid < 1) {
      VLSettingLog("Get coreAudiod's pid Failure");
      // The driver is in place by now and there is no server to restart, so this counts as
      // success.
      return true;
    }
    // The system starts the sound server again after the kill, and the new process loads the
    // plug-ins from the folder.
    return ok({"/bin/kill", "-9", std::to_string(pid)});
  });
  VLSettingLog("%s %ld, %s", "install VeltAudioDevice.driver", static_cast<long>(result.code),
               result.errorDescription.c_str());
  if (result.code == 0) {
    coreAudioKilledTime_ = NSRunLoop::mainRunLoop().clock().now();
    return kInstalled;
  }
  // A declined prompt is kept apart from a failure, so a caller can treat the two differently.
  return result.code == kVLPrivilegedDeclined ? kDeclined : kFailed;
}

// Asks sysctl for the size, allocates, then asks for the data. Processes may start between the two
// calls, so a buffer that has become too small leads to another round; other errors end in an
// empty list.
std::vector<nlohmann::json> VLSettingAudioShareMgr::getProcessList() {
  const int name[] = {CTL_KERN, KERN_PROC, KERN_PROC_ALL};
  kinfo_proc* table = nullptr;
  std::size_t length = 0;
  int err = 0;
  bool done = false;
  while (!done) {
    length = 0;
    if (darwin::sysctl(name, 3, nullptr, &length, nullptr, 0) == -1) {
      err = errno;
      break;
    }
    // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
    // requested.
    table = static_cast<kinfo_proc*>(std::malloc(length ? length : 1));
    if (!table) {
      err = ENOMEM;
      break;
    }
    if (darwin::sysctl(name, 3, table, &length, nullptr, 0) == -1) {
      err = errno;
      std::free(table);
      table = nullptr;
      if (err == ENOMEM) {
        err = 0;
        continue;  // the table grew: ask its size again
      }
      break;
    }
    done = true;
  }
  // Checks that there is an error or a table, never both or neither; a breach is logged and the
  // scan goes on.
  if ((err == 0) != (table != nullptr) && logging::GetMinLogLevel() < kConsistencyLogAbove)
    logging::LogMessage(__FILE__, __LINE__, kConsistencyLogLevel).stream()
        << "Assert failed: (err == 0) == (*procList != __null). ";
  std::vector<nlohmann::json> list;
  if (!table) return list;
  // The second sysctl call has set length to the bytes written, which can be fewer than were
  // allocated.
  std::size_t count = length / sizeof(kinfo_proc);
  // Each user is looked up once per scan; the database dominates the scan.
  std::map<uid_t, std::optional<std::string>> users;
  for (std::size_t i = 0; i < count; ++i) {
    const auto& record = table[i];
    nlohmann::json entry = {{kVLAudioShareProcessID, static_cast<std::int32_t>(record.kp_proc.p_pid)},
                            {kVLAudioShareProcessName, std::string(record.kp_proc.p_comm)}};
    auto uid = record.kp_eproc.e_ucred.cr_uid;
    auto known = users.find(uid);
    if (known == users.end()) {
      // getpwuid returns storage that later calls overwrite, so the name is copied into the map. A
      // failed lookup is kept as nullopt and not repeated.
      const auto* user = darwin::getpwuid(uid);
      known = users.emplace(uid, user ? std::optional<std::string>(user->pw_name ? user->pw_name : "") : std::nullopt)
                  .first;
    }
    // For an unknown user both user fields are left out, and isCoreAudio then rejects the entry.
    if (known->second) {
      entry[kVLAudioShareProcessUserId] = static_cast<std::uint32_t>(uid);
      entry[kVLAudioShareProcessUserName] = *known->second;
    }
    list.push_back(std::move(entry));
  }
  std::free(table);
  return list;
}

// Both the process name and its user must match, ignoring case, so a process of the same name
// under another account is not taken for the sound server.
bool VLSettingAudioShareMgr::isCoreAudio(const nlohmann::json& entry) {
  if (!entry.contains(kVLAudioShareProcessUserName)) return false;
  return lowercased(entry.value(kVLAudioShareProcessName, std::string())) == kSoundServer &&
         lowercased(entry[kVLAudioShareProcessUserName].get<std::string>()) == kSoundServerUser;
}

bool VLSettingAudioShareMgr::isCoreAudioRunning() {
  auto list = getProcessList();
  return std::any_of(list.begin(), list.end(), isCoreAudio);
}

// Takes the first match of a fresh scan; nullopt means the server was not running at that moment.
std::optional<std::int32_t> VLSettingAudioShareMgr::getCoreAudioProcessID() {
  for (const auto& entry : getProcessList())
    if (isCoreAudio(entry)) return entry[kVLAudioShareProcessID].get<std::int32_t>();
  return std::nullopt;
}

// True up to and including 3 seconds after the recorded time, and false if no install has finished
// in this object's life. Both times come from the main run loop's clock, so they can be
// subtracted.
bool VLSettingAudioShareMgr::isCoreAudioJustKilled() {
  if (!coreAudioKilledTime_) return false;
  return NSRunLoop::mainRunLoop().clock().now() - *coreAudioKilledTime_ <= kJustKilled;
}
