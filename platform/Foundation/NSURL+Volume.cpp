/*
 * Answers whether a path's volume is local, first from a mutex-guarded table of set answers and
 * otherwise from the file system type that statfs reports. The lock is released before statfs
 * runs, so a slow mount does not hold up other callers' lookups.
 */
#include "Foundation/NSURL+Volume.h"

#include <sys/vfs.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace {
struct Answers {
  std::mutex mutex;
  std::map<std::filesystem::path, std::optional<bool>> byPath;
};
Answers& answers() {
  static auto* a = new Answers();
  return *a;
}

bool isNetworkFileSystem(std::uint64_t type) {
  switch (type) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFE534D42:  // SMB2
    case 0xFF534D42:  // CIFS
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x00C36400:  // Ceph
    case 0x01021997:  // 9P
    case 0x564C:      // NCP
      return true;
    default:
      return false;
  }
}
}  // namespace

std::optional<bool> NSURLVolumeIsLocal(const std::filesystem::path& url) {
  {
    std::lock_guard lock(answers().mutex);
    // The nearest set answer at or above the path.
    for (auto p = url.lexically_normal(); !p.empty(); p = p.parent_path()) {
      auto it = answers().byPath.find(p);
      // A stored nullopt is an answer too: it ends the search and reaches the caller as a failed
      // query.
      if (it != answers().byPath.end()) return it->second;
      // The parent of "/" is "/" itself, so without this the walk would never end.
      if (p == p.parent_path()) break;
    }
  }
  struct statfs info {};
  if (::statfs(url.c_str(), &info) != 0) return std::nullopt;
  return !isNetworkFileSystem(static_cast<std::uint64_t>(info.f_type));
}

void NSURLSetVolumeIsLocalForTesting(const std::filesystem::path& url, std::optional<bool> isLocal) {
  std::lock_guard lock(answers().mutex);
  answers().byPath[url.lexically_normal()] = isLocal;
}

void NSURLClearVolumeAnswersForTesting() {
  std::lock_guard lock(answers().mutex);
  answers().byPath.clear();
}
