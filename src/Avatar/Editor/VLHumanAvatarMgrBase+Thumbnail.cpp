#include <filesystem>
#include <string>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/BskPaths.h"

namespace {
constexpr const char* kDateFormat = "yyyy_MM_dd_HHmmss";
constexpr double kPNGCompression = 1.0;
}  // namespace

// Each candidate is created exclusively: one that another writer took
// meanwhile counts as taken, and no file is ever overwritten.
std::string vl_human_avatar::saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& rep) {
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
  for (long n = 1;; ++n) {
    auto candidate = folder / name;
    switch (files.writeWithoutOverwriting(candidate, *png)) {
      case NSFileManager::WriteResult::Written: return candidate.string();
      case NSFileManager::WriteResult::Failed: return {};
      case NSFileManager::WriteResult::Exists: break;
    }
    name = "human_avatar_" + formatter.stringFromDate(NSDateNow()) + "(" + std::to_string(n) + ").png";
  }
}
