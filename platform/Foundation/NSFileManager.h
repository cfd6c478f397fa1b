#pragma once

#include <filesystem>
#include <string>

// The file system as NSFileManager offers it, over std::filesystem.
class NSFileManager {
 public:
  static NSFileManager& defaultManager();

  // Follows symbolic links, as fileExistsAtPath: does.
  bool fileExistsAtPath(const std::filesystem::path& path) const;
  // createDirectoryAtURL:withIntermediateDirectories:attributes:error:. NO
  // (with the reason in error) when something is already at the path (with
  // intermediates, an existing folder is success), a parent is missing and
  // intermediates are not asked for, or the system refuses.
  bool createDirectoryAtPath(const std::filesystem::path& path, bool withIntermediateDirectories,
                             std::string* error = nullptr) const;
};
