// The component's files, where it is installed and whether completely, the
// links of its libraries, and its versions.

#include <filesystem>

#include "Download/VLDownloadObject+Internal.h"
#include "Download/VLDownloadObject.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Merlin/VQBundleHelper.h"
#include "Starling/VLUtil.h"

namespace fs = std::filesystem;
using vl_download::exists;
using vl_download::info;

namespace {
constexpr const char* kModulesListName = "VeltModules";
constexpr const char* kModulesListType = "plist";
constexpr const char* kModulesKey = "OnDemandModules";
constexpr const char* kFilesKey = "files";
}  // namespace

std::vector<std::string> VLDownloadObject::classRelatedFiles() const { return relatedFilesForKey(productTypeKey()); }

std::vector<std::string> VLDownloadObject::relatedFilesForKey(const std::string& key) {
  if (key.empty()) return {};
  auto path = VQBundleHelper::veltBundlePathForResource(kModulesListName, kModulesListType);
  if (path.empty()) return {};
  auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
  if (!list || !list->is_object()) return {};
  auto modules = list->find(kModulesKey);
  if (modules == list->end() || !modules->is_object()) return {};
  auto entry = modules->find(key);
  if (entry == modules->end() || !entry->is_object()) return {};
  auto files = entry->find(kFilesKey);
  if (files == entry->end() || !files->is_array()) return {};
  std::vector<std::string> names;
  for (const auto& name : *files) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

std::vector<std::string> VLDownloadObject::relatedFiles() {
  auto files = classRelatedFiles();
  return files.empty() ? products() : files;
}

std::string VLDownloadObject::destinationDirectory() { return VQBundleHelper::veltPluginsFrameworksPath(); }

std::string VLDownloadObject::pathForIsInApp(bool isInApp) {
  return isInApp ? VQBundleHelper::veltPrivateFrameworksPath() : destinationDirectory();
}

bool VLDownloadObject::isInstalledForIsInApp(bool isInApp) {
  auto folder = pathForIsInApp(isInApp);
  if (!exists(folder)) return false;
  auto files = relatedFiles();
  if (files.empty()) return false;
  for (const auto& name : files) {
    if (!exists((fs::path(folder) / name).string())) return false;
  }
  return true;
}

std::string VLDownloadObject::bundlePath() {
  if (isInstalledForIsInApp(true)) return pathForIsInApp(true);
  if (!linkLibsIfNeeded()) return {};
  return isInstalledForIsInApp(false) ? pathForIsInApp(false) : std::string();
}

bool VLDownloadObject::isInstalled() { return !bundlePath().empty(); }

bool VLDownloadObject::isInstalledForIsInAppRequiringLatest(bool isInApp) {
  bool complete = VLDownloadObject::isInstalledForIsInApp(isInApp);
  return isInApp ? complete : complete && isVersionLatestForIsInApp(false);
}

bool VLDownloadObject::isInstalledRequiringLatest() {
  if (!VLDownloadObject::isInstalled()) return false;
  if (VLDownloadObject::isInstalledForIsInApp(true)) return true;
  return isVersionLatestForIsInApp(false);
}

bool VLDownloadObject::linkLibsIfNeeded() {
  if (!needLinkLibs() || !VLDownloadXProcRoute::isMainProcess()) return true;
  std::error_code ec;
  std::vector<std::string> entries;
  for (fs::directory_iterator it(pathForIsInApp(true), ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path().filename().string());
  if (ec) {
    info(className() + " linkLibsIfNeeded cannot list " + pathForIsInApp(true) + ", error=" + ec.message());
    return false;
  }
  return recreateSymbolicLinkForLibs(entries, pathForIsInApp(false));
}

bool VLDownloadObject::recreateSymbolicLinkForLibs(const std::vector<std::string>& entries, const std::string& inPath) {
  if (entries.empty() || inPath.empty()) {
    info(className() + " recreateSymbolicLinkForLibs has nothing to link" + (inPath.empty() ? " into" : ""));
    return false;
  }
  createDirPathIfNeed(inPath);
  if (!exists(inPath)) {
    info(className() + " recreateSymbolicLinkForLibs cannot create " + inPath);
    return false;
  }
  auto mainPath = pathForIsInApp(true);
  bool ok = true;
  for (const auto& entry : entries) {
    if (exists((fs::path(inPath) / entry).string())) continue;
    std::string error;
    if (!VLUtil::recreateSymbolicLinkForLib(entry, mainPath, inPath, &error)) {
      info(className() + " recreateSymbolicLinkForLibs " + entry + ", error=" + error);
      ok = false;
    }
  }
  return ok;
}

// Versions.

std::string VLDownloadObject::currentVersionInPath(const std::string& path) {
  auto files = relatedFiles();
  if (files.empty() || files.front().empty() || path.empty()) return {};
  return VQBundleHelper::getBundleVersion((fs::path(path) / files.front()).string());
}

std::string VLDownloadObject::currentVersion() { return currentVersionInPath(bundlePath()); }

std::string VLDownloadObject::getMainBundleVersion() { return VQBundleHelper::mainBundleVersion(); }

bool VLDownloadObject::isVersion(const std::string& a, const std::string& newerThanVersion) {
  info("versionA:" + a + ", versionB:" + newerThanVersion);
  return VLUtil::compareVersionString(a, newerThanVersion) == 1;
}

bool VLDownloadObject::needDownloadWithVersion(const std::string& version) {
  if (version.empty()) return false;
  return isVersion(version, currentVersion());
}

bool VLDownloadObject::isVersionLatestForIsInApp(bool isInApp) {
  auto installed = currentVersionInPath(pathForIsInApp(isInApp));
  if (!isVersion(getMainBundleVersion(), installed)) return true;
  if (downloadedVersion_.empty()) return false;
  return !isVersion(downloadedVersion_, installed);
}
