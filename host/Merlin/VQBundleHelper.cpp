/*
 * Answers where the application's bundle, frameworks, plugins and resources lie, which version a
 * bundle has, and whether its code signature holds. The main bundle's path is kept by NSBundle;
 * the other settings sit in one shared Settings object guarded by gMutex. Path methods build on
 * one another and pass an empty string along when a folder or version they need is unknown, so
 * callers test for empty. Signature checks go to VLCodeSignature unless a replacement check is
 * installed.
 */
#include "Merlin/VQBundleHelper.h"

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/VLKitShared.h"
#include "Merlin/VLCodeSignature.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
  fs::path resourceDirectory;
  fs::path applicationSupport;
  std::string publicKeyPem;
  // While this is empty, the real verification runs; a set function replaces it in both the
  // blocking and the asynchronous method.
  VQBundleHelper::CodeSignCheck check;
  int localizationRefreshes = 0;
  std::optional<std::string> team, authority;
#if defined(__aarch64__)
  bool arm64 = true;
#else
  bool arm64 = false;
#endif
};

// Not recursive: code that holds it must not call a helper that locks it again, such as
// applicationSupport().
std::mutex gMutex;
Settings& settings() { return *VLKitShared<Settings>(); }

fs::path defaultApplicationSupport() {
  // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
  // /home/u/.local/share/Velt; with neither variable it is empty, and so are the plugin paths
  // built from it.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "Velt";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/Velt";
  return {};
}

fs::path applicationSupport() {
  std::lock_guard lock(gMutex);
  return settings().applicationSupport.empty() ? defaultApplicationSupport() : settings().applicationSupport;
}

fs::path applicationBundle() { return NSBundle::mainBundlePath(); }

}  // namespace

std::string VQBundleHelper::resBundlePathForResource(const std::string& name, const std::string& type) {
  std::lock_guard lock(gMutex);
  if (settings().resourceDirectory.empty() || name.empty()) return {};
  return (settings().resourceDirectory / (type.empty() ? name : name + "." + type)).string();
}

std::string VQBundleHelper::veltBundle() { return applicationBundle().string(); }

std::string VQBundleHelper::builtInPlugInsPath() {
  auto bundle = applicationBundle();
  return bundle.empty() ? std::string() : (bundle / "Contents/PlugIns").string();
}

std::optional<std::string> VQBundleHelper::getCodesignTeamIdentifer() {
  std::lock_guard lock(gMutex);
  return settings().team;
}

std::optional<std::string> VQBundleHelper::getCodesignAuthority() {
  std::lock_guard lock(gMutex);
  return settings().authority;
}

void VQBundleHelper::setCodesignIdentityForTesting(std::optional<std::string> team,
                                                   std::optional<std::string> authority) {
  std::lock_guard lock(gMutex);
  settings().team = std::move(team);
  settings().authority = std::move(authority);
}

std::string VQBundleHelper::veltPrivateFrameworksPath() {
  auto bundle = applicationBundle();
  return bundle.empty() ? std::string() : (bundle / "Contents/Frameworks").string();
}

std::string VQBundleHelper::getBundleWithComponentName(const std::string& componentName, bool checkVersion) {
  auto frameworks = veltPrivateFrameworksPath();
  if (frameworks.empty() || componentName.empty() || componentName.find('/') != std::string::npos) return {};
  auto path = std::filesystem::path(frameworks) / componentName;
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return {};
  // With checkVersion, a component whose property list gives no version string is treated as
  // absent.
  if (checkVersion && getBundleVersion(path.string()).empty()) return {};
  return path.string();
}

std::string VQBundleHelper::veltApplicationSupportPath() { return applicationSupport().string(); }

std::string VQBundleHelper::veltPluginsPath() {
  auto support = applicationSupport();
  return support.empty() ? std::string() : (support / "Plugins").string();
}

std::string VQBundleHelper::versionedPluginsDirectory() {
  auto plugins = veltPluginsPath();
  auto version = mainBundleVersion();
  // An unknown version gives an empty string, not the bare plugins folder. With support folder /s
  // and version "12" the result is /s/Plugins/12.
  return plugins.empty() || version.empty() ? std::string() : (fs::path(plugins) / version).string();
}

void VQBundleHelper::refreshPluginLocalizationBundles() {
  std::lock_guard lock(gMutex);
  ++settings().localizationRefreshes;
}

int VQBundleHelper::localizationRefreshCountForTesting() {
  std::lock_guard lock(gMutex);
  return settings().localizationRefreshes;
}

std::string VQBundleHelper::veltPluginsFrameworksPath() {
  auto support = applicationSupport();
  return support.empty() ? std::string() : (support / "Plugins/Frameworks").string();
}

std::string VQBundleHelper::veltBundlePathForResource(const std::string& name, const std::string& type) {
  auto bundle = applicationBundle();
  if (bundle.empty() || name.empty()) return {};
  auto path = bundle / "Contents/Resources" / (type.empty() ? name : name + "." + type);
  std::error_code ec;
  // Unlike resBundlePathForResource, which only joins the names, this answers a path only for an
  // existing regular file; a folder of that name gives an empty string.
  return fs::is_regular_file(path, ec) ? path.string() : std::string();
}

std::string VQBundleHelper::getBundleVersion(const std::string& bundlePath) {
  if (bundlePath.empty()) return {};
  // Tries both places a bundle may keep its property list. A list that is unreadable, or that has
  // no string under CFBundleVersion, does not end the search; the next place is tried.
  for (const char* info : {"Contents/Info.plist", "Resources/Info.plist"}) {
    auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(fs::path(bundlePath) / info);
    if (!list || !list->is_object()) continue;
    auto version = list->find("CFBundleVersion");
    if (version != list->end() && version->is_string()) return version->get<std::string>();
  }
  return {};
}

std::string VQBundleHelper::mainBundleVersion() {
  auto bundle = applicationBundle();
  return bundle.empty() ? std::string() : getBundleVersion(bundle.string());
}

bool VQBundleHelper::isBuildForArm64() {
  std::lock_guard lock(gMutex);
  return settings().arm64;
}

void VQBundleHelper::hasValidVeltCodeSignWithPath(const std::string& path, bool needValidateResources,
                                                  std::function<void(bool valid)> completion) {
  if (!completion) return;
  CodeSignCheck check;
  std::string key;
  {
    // Copied out so that neither the check nor the completion runs under gMutex: hashing a bundle
    // can take long, and a completion may call back into this class.
    std::lock_guard lock(gMutex);
    check = settings().check;
    key = settings().publicKeyPem;
  }
  if (check) {
    check(path, needValidateResources, std::move(completion));
    return;
  }
  // The thread outlives this call, so it captures everything by value. The completion runs on that
  // thread, not the caller's, and has to keep alive whatever it uses.
  std::thread([path, needValidateResources, key, completion = std::move(completion)] {
    completion(VLCodeSignature::verifyBundle(path, key, needValidateResources));
  }).detach();
}

bool VQBundleHelper::hasValidVeltCodeSign(const std::string& path, bool needValidateResources) {
  CodeSignCheck check;
  std::string key;
  {
    std::lock_guard lock(gMutex);
    check = settings().check;
    key = settings().publicKeyPem;
  }
  if (!check) return VLCodeSignature::verifyBundle(path, key, needValidateResources);
  // Shared with the callback because the check may answer after the wait below has given up; the
  // promise must still exist then.
  auto answer = std::make_shared<std::promise<bool>>();
  auto valid = answer->get_future();
  check(path, needValidateResources, [answer](bool ok) { answer->set_value(ok); });
  // No answer within ten seconds counts as not valid, and get() is reached only when a result is
  // ready, since it would otherwise block. A check that answers on the calling thread only after
  // this method returns would therefore use up the whole wait.
  return valid.wait_for(std::chrono::seconds(10)) == std::future_status::ready && valid.get();
}

void VQBundleHelper::setApplicationBundlePath(const fs::path& bundle) { NSBundle::setMainBundlePath(bundle); }

void VQBundleHelper::setApplicationSupportPath(const fs::path& folder) {
  std::lock_guard lock(gMutex);
  settings().applicationSupport = folder;
}

std::string VQBundleHelper::veltCodeSignPublicKey() {
  std::lock_guard lock(gMutex);
  return settings().publicKeyPem;
}

void VQBundleHelper::setVeltCodeSignPublicKey(const std::string& publicKeyPem) {
  std::lock_guard lock(gMutex);
  // With an empty key verifyBundle fails for every bundle, so this has to be set before a real
  // check can succeed.
  settings().publicKeyPem = publicKeyPem;
}

void VQBundleHelper::setResourceBundleDirectoryForTesting(const fs::path& directory) {
  std::lock_guard lock(gMutex);
  settings().resourceDirectory = directory;
}

void VQBundleHelper::setCodeSignCheckForTesting(CodeSignCheck check) {
  std::lock_guard lock(gMutex);
  settings().check = std::move(check);
}

void VQBundleHelper::setBuildForArm64ForTesting(bool arm64) {
  std::lock_guard lock(gMutex);
  settings().arm64 = arm64;
}

void VQBundleHelper::resetForTesting() {
  NSBundle::setMainBundlePath({});
  std::lock_guard lock(gMutex);
  // A fresh object restores every default at once: no key, no replacement check, no identity, and
  // the architecture flag of the build. New fields are covered as long as they have default
  // values.
  settings() = Settings();
}
