#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "AppKit/NSBitmapImageRep.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/BskPaths.h"

namespace {
constexpr const char* kDateFormat = "yyyy_MM_dd_HHmmss";
constexpr double kPNGCompression = 1.0;

// A name in the folder no other writer uses: this process's id and a count of its own.
std::filesystem::path temporaryIn(const std::filesystem::path& folder) {
  static std::atomic<unsigned long> count = 0;
  return folder / (".human_avatar." + std::to_string(::getpid()) + "." + std::to_string(++count) + ".tmp");
}
}  // namespace

// The PNG is written whole under a name of its own, then published under the
// first free name by a link, which never replaces what is there: no file is
// overwritten and no reader sees half a thumbnail.
std::string vl_human_avatar::saveImageWithImageRep(const std::shared_ptr<NSImageRep>& image) {
  auto rep = std::dynamic_pointer_cast<NSBitmapImageRep>(image);
  if (!rep) return {};
  auto png = rep->representationUsingType(NSBitmapImageFileTypePNG, kPNGCompression);
  if (!png) return {};
  NSDateFormatter formatter;
  formatter.setDateFormat(kDateFormat);
  std::string name = "human_avatar_" + formatter.stringFromDate(NSDateNow()) + ".png";
  auto folderPath = Bsk::GetVeltVideoCustom3DAvatarPath();
  if (folderPath.empty()) return {};
  std::filesystem::path folder = NSStringByExpandingTildeInPath(folderPath);
  auto& files = NSFileManager::defaultManager();
  if (!files.fileExistsAtPath(folder) && !files.createDirectoryAtPath(folder, true)) return {};
  auto temporary = temporaryIn(folder);
  if (files.writeWithoutOverwriting(temporary, *png) != NSFileManager::WriteResult::Written) return {};
  std::string published;
  for (long n = 1;; ++n) {
    auto candidate = folder / name;
    auto result = files.linkItemAtPath(temporary, candidate);
    if (result == NSFileManager::WriteResult::Written) published = candidate.string();
    if (result != NSFileManager::WriteResult::Exists) break;
    name = "human_avatar_" + formatter.stringFromDate(NSDateNow()) + "(" + std::to_string(n) + ").png";
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return published;
}
