// velt-host commands that play the host's calls on the virtual audio driver
// installer, against velt-host's own system root and application bundle
// under the user's cache folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

#include "Darwin/SystemRoot.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Kestrel/VLAuthentication.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltSettingEntry.h"
#include "hooks/IVeltHostAudioShareHooks.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTeam = "VELTHOST";
constexpr const char* kAuthority = "velt-host signing";
constexpr const char* kDriverIdentifier = "com.veltus.VeltAudioDevice";

std::ostream& out() { return VeltHostProcess::out(); }

const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

fs::path cacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "velt-host";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/velt-host";
  return fs::temp_directory_path() / "velt-host";
}

// The system root's folders, and an application bundle shipping the driver
// signed by this velt-host's own team and authority.
void prepareOnce() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  auto root = cacheFolder() / "system-root";
  std::error_code ec;
  fs::create_directories(root / "tmp", ec);
  fs::create_directories(root / "Library/Audio/Plug-Ins", ec);
  darwin::setSystemRootPath(root.string());
  auto app = cacheFolder() / "Velt.app";
  auto driver = app / "Contents/PlugIns/VeltAudioDevice.driver";
  fs::remove_all(driver, ec);
  fs::create_directories(driver / "Contents", ec);
  std::ofstream(driver / "Contents/Info.plist")
      << NSPropertyListSerialization::dataWithPropertyList({{"CFBundleIdentifier", kDriverIdentifier}}).value();
  auto keys = VLCodeSignature::generateKeyPair();
  if (keys)
    VLCodeSignature::signBundle(driver, keys->privateKeyPem, nullptr, VLCodeSignature::Signer{kTeam, kAuthority});
  VQBundleHelper::setVeltCodeSignPublicKey(keys ? keys->publicKeyPem : "");
  VQBundleHelper::setApplicationBundlePath(app);
  VQBundleHelper::setCodesignIdentityForTesting(kTeam, kAuthority);
}

std::string shown(const std::string& text) {
  auto root = darwin::systemRootPath();
  auto at = root.empty() ? std::string::npos : text.find(root);
  return at == std::string::npos ? text : text.substr(0, at) + "ROOT" + text.substr(at + root.size());
}

bool install() {
  prepareOnce();
  auto& auth = VLAuthentication::sharedInstance();
  auto before = auth.stepsForTesting().size();
  auto result = module().installAudioDevice();
  auto steps = auth.stepsForTesting();
  for (auto i = before; i < steps.size(); ++i) {
    out() << "  step:";
    for (const auto& word : steps[i].argv) out() << " \"" << shown(word) << "\"";
    out() << " -> " << steps[i].status << "\n";
  }
  out() << "  result: " << result << "\n";
  out() << "  audio plug-ins folder:";
  auto folder = fs::path(darwin::systemRootPath() + "/Library/Audio/Plug-Ins/HAL");
  std::error_code ec;
  bool any = false;
  for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
    out() << "\n    " << fs::relative(e.path(), folder).string();
    any = true;
  }
  out() << (any ? "\n" : " empty\n");
  return true;
}

bool printStatus() {
  prepareOnce();
  const std::pair<const char*, int> status[] = {{"installed", module().isAudioDeviceInstalled()},
                                                {"running", module().isCoreAudioRunning()},
                                                {"justKilled", module().isCoreAudioJustKilled()}};
  for (const auto& [key, yes] : status) out() << "  " << key << ": " << (yes ? "yes" : "no") << "\n";
  return true;
}

bool printProcesses() {
  auto answer = VeltHostProcess::hooks().area<IVeltHostAudioShareHooks>().processes();
  for (const auto& p : answer.processes) {
    out() << "  " << p.pid << " " << p.name;
    if (p.userName) out() << " (" << *p.userName << ")";
    out() << "\n";
  }
  out() << "  sound server: " << (answer.soundServer ? std::to_string(*answer.soundServer) : "none") << "\n";
  return true;
}

VeltHostCommandList commands() {
  return {
      {"audio-driver",
       {"audio-driver <install|status|decline>",
        "runs the audio driver installer (decline: the user declines its prompt), or prints its state",
        [](auto& a) {
          if (a.size() != 1) return false;
          if (a[0] == "status") return printStatus();
          if (a[0] != "install" && a[0] != "decline") return false;
          VLAuthentication::sharedInstance().setUserApprovesForTesting(a[0] == "install");
          bool ok = install();
          VLAuthentication::sharedInstance().setUserApprovesForTesting(true);
          return ok;
        }}},
      {"processes",
       {"processes", "prints the process list the installer reads and the sound server it finds",
        [](auto& a) { return a.empty() && printProcesses(); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(600, commands());

}  // namespace
