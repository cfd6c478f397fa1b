// Unpacking an archive, copying its files into place (with the user's
// permission where needed), and the folders around it.

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Base/VLOndemandProtocol.h"
#include "Download/VLDownloadObject+Internal.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSString.h"
#include "Kestrel/VLZipArchive.h"
#include "Merlin/VQBundleHelper.h"
#include "Starling/VLRouterCenter.h"

namespace fs = std::filesystem;
using vl_download::errorText;
using vl_download::exists;
using vl_download::info;
using vl_download::kTmpSubpath;

extern char** environ;

namespace {
constexpr const char* kSystemUnzip = "/usr/bin/unzip";
}  // namespace

bool VLDownloadObject::unzipWithZipFilePath(const std::string& zipFilePath, const std::string& unzipDirectory) {
  if (zipFilePath.empty()) return false;
  return useSystemUnzip() ? unzipBySystemUnzipWithFilePath(zipFilePath, unzipDirectory)
                          : unzipByZLibWithFilePath(zipFilePath, unzipDirectory);
}

bool VLDownloadObject::unzipByZLibWithFilePath(const std::string& zipFilePath, const std::string& unzipDirectory) {
  bool ok = VLZipArchive::unzipFileAtPath(zipFilePath, unzipDirectory, 0, 0, this, false);
  if (!ok) info("[VLDownloadMgr unzipRetinaImages], unzipFileAtPath failed!!!");
  return ok;
}

bool VLDownloadObject::unzipBySystemUnzipWithFilePath(const std::string& zipFilePath,
                                                      const std::string& unzipDirectory) {
  info("begin uncompress, unzipPath:" + zipFilePath + ", downloadPath:" + unzipDirectory);
  // The tool is held to the same bounds as the archive class: the entry
  // list is judged before and the links after.
  if (!VLZipArchive::checkArchiveAtPath(zipFilePath, this)) return false;
  const char* argv[] = {kSystemUnzip, "-o", "-d", unzipDirectory.c_str(), zipFilePath.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, kSystemUnzip, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  return VLZipArchive::linksStayInside(unzipDirectory);
}

bool VLDownloadObject::copyFile(const std::string& file, const std::string& toFolder) {
  if (file.empty() || toFolder.empty()) {
    info("[VLDownloadMgr copyFile], failed as original file or dest folder is nil");
    return false;
  }
  if (!exists(file)) {
    info("[VLDownloadMgr copyFile], failed as original file not exist, path:" + file);
    return false;
  }
  if (!exists(toFolder)) {
    info("[VLDownloadMgr copyFile], failed as dest folder not exist, path:" + toFolder);
    return false;
  }
  auto& files = NSFileManager::defaultManager();
  auto target = (fs::path(toFolder) / fs::path(file).filename()).string();
  if (exists(target)) {
    NSErrorPtr error;
    if (!files.removeItemAtPath(target, &error)) {
      if (error && error->code() == NSFileWriteNoPermissionError) {
        if (!authRemovePath(target)) {
          info("[VLDownloadMgr copyFile], authRemovePath failed.");
          return false;
        }
      } else {
        info("[VLDownloadMgr copyFile], failed to delete old file:" + target + ", error:" + errorText(error));
        return false;
      }
    }
  }
  NSErrorPtr error;
  if (!files.copyItemAtPath(file, target, &error)) {
    info(NSStringWithFormat("[VLDownloadMgr copyFile], result:%d, originalFile:%s, destFolder:%s, failReason:%s", 0,
                            file.c_str(), toFolder.c_str(), errorText(error).c_str()));
    return error && error->code() == NSFileWriteNoPermissionError && authCopyPath(file, target);
  }
  return true;
}

bool VLDownloadObject::authRemovePath(const std::string& path) {
  if (path.empty() || !exists(path)) return false;
  auto& authentication = VLAuthentication::sharedInstance();
  authentication.setDelegate(weakSelf(this));
  bool ok = authentication.authRemovePath(path);
  authentication.setDelegate({});
  info(NSStringWithFormat("bRet:%d", ok ? 1 : 0));
  return ok;
}

bool VLDownloadObject::authCopyPath(const std::string& path, const std::string& toPath) {
  if (path.empty() || toPath.empty() || !exists(path)) return false;
  auto& authentication = VLAuthentication::sharedInstance();
  authentication.setDelegate(weakSelf(this));
  bool ok = authentication.authCopyPath(path, toPath);
  info(NSStringWithFormat("bRet:%d", ok ? 1 : 0));
  authentication.setDelegate({});
  return ok;
}

// Folders.

bool VLDownloadObject::createDirPathIfNeed(const std::string& path) {
  if (path.empty()) return false;
  if (exists(path)) return true;
  std::string error;
  bool ok = NSFileManager::defaultManager().createDirectoryAtPath(path, true, &error);
  if (!ok) info("error = " + error);
  return ok;
}

std::string VLDownloadObject::fetchCreatedDestinationDirectory() {
  auto folder = destinationDirectory();
  return createDirPathIfNeed(folder) ? folder : std::string();
}

std::string VLDownloadObject::fetchCreatedDirectoryWithSubpath(const std::string& subpath) {
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) return {};
  auto folder = expandTilde((fs::path(plugins) / subpath).string());
  return createDirPathIfNeed(folder) ? folder : std::string();
}

std::string VLDownloadObject::expandTilde(const std::string& path) {
  if (path.empty() || path.front() != '~') return path;
  const char* home = std::getenv("HOME");
  return (home ? std::string(home) : std::string()) + path.substr(1);
}

void VLDownloadObject::deleteFile(const std::string& path) {
  info("");
  if (path.empty() || !exists(path)) return;
  NSErrorPtr error;
  if (!NSFileManager::defaultManager().removeItemAtPath(path, &error)) info("deleteFile error = " + errorText(error));
}

void VLDownloadObject::deleteTmpFolderIfNeeded() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (manager && manager->isInProgress()) return;
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) return;
  deleteFile(expandTilde((fs::path(plugins) / kTmpSubpath).string()));
}
