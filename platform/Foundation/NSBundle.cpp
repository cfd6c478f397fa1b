/*
 * Resolves bundles from folder paths and reads their property lists. One process-wide path,
 * guarded by a mutex, stands for the main bundle: the host stores it, and mainBundle wraps the
 * path stored at that moment in a new object. bundleIdentifier goes through infoDictionary, so it
 * reads from disk too.
 */
#include "Foundation/NSBundle.h"

#include <mutex>
#include <system_error>

#include "Foundation/NSPropertyListSerialization.h"

namespace fs = std::filesystem;

namespace {
std::mutex gMutex;
// Call with gMutex held. The path is allocated once and never freed, so it stays usable while
// other static objects are being destroyed.
fs::path& mainPath() {
  static auto* path = new fs::path();
  return *path;
}
}  // namespace

fs::path NSBundle::executablePath() {
  std::error_code error;
  auto path = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path(".") : path;
}

std::shared_ptr<NSBundle> NSBundle::mainBundle() {
  auto path = mainBundlePath();
  return path.empty() ? nullptr : std::make_shared<NSBundle>(path);
}

std::shared_ptr<NSBundle> NSBundle::bundleWithPath(const fs::path& path) {
  std::error_code error;
  if (path.empty() || !fs::is_directory(path, error)) return nullptr;
  return std::make_shared<NSBundle>(path);
}

std::optional<nlohmann::json> NSBundle::infoDictionary() const {
  for (const char* info : {"Contents/Info.plist", "Resources/Info.plist"}) {
    auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(path_ / info);
    if (list && list->is_object()) return list;
  }
  return std::nullopt;
}

std::string NSBundle::bundleIdentifier() const {
  auto info = infoDictionary();
  if (!info) return {};
  auto id = info->find("CFBundleIdentifier");
  return id != info->end() && id->is_string() ? id->get<std::string>() : std::string();
}

void NSBundle::setMainBundlePath(const fs::path& path) {
  std::lock_guard lock(gMutex);
  mainPath() = path;
}

fs::path NSBundle::mainBundlePath() {
  std::lock_guard lock(gMutex);
  return mainPath();
}
