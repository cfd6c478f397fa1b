#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NSError.h"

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
  // removeItemAtPath:error: removes a file, a link or a whole folder.
  // Errors are in NSCocoaErrorDomain (513: no permission to write).
  bool removeItemAtPath(const std::filesystem::path& path, NSErrorPtr* error = nullptr) const;
  // copyItemAtPath:toPath:error: copies a file or a whole folder, links as
  // links; NO when something is already at the target.
  bool copyItemAtPath(const std::filesystem::path& source, const std::filesystem::path& target,
                      NSErrorPtr* error = nullptr) const;

  // URLsForDirectory:NSDesktopDirectory inDomains:NSUserDomainMask: the
  // user's "$HOME/Desktop", none without a home folder.
  std::vector<std::filesystem::path> desktopDirectoryURLs() const;
  // URLsForDirectory:NSDownloadsDirectory: "Downloads" in the home folder
  // (NSHomeDirectory), none without one.
  std::vector<std::filesystem::path> downloadsDirectoryURLs() const;
  // writeToFile:atomically:YES. The contents go to a file of a name of its
  // own beside the target, then replace it, so two writers (two processes)
  // never share a temporary file and a reader sees the old or the new whole.
  bool writeAtomically(const std::filesystem::path& path, const std::string& contents) const;
  // writeToFile:options:NSDataWritingWithoutOverwriting: creates the file
  // and writes the bytes; Exists, writing nothing, when something is at the
  // path already (a link included).
  enum class WriteResult { Written, Exists, Failed };
  WriteResult writeWithoutOverwriting(const std::filesystem::path& path,
                                      const std::vector<std::uint8_t>& contents) const;
  // linkItemAtPath:toPath:error: gives the file a second name (a hard link);
  // Exists, changing nothing, when something is at the target already.
  WriteResult linkItemAtPath(const std::filesystem::path& source, const std::filesystem::path& target) const;
  // attributesOfItemAtPath:error:'s NSFileSize, links followed; none when
  // the attributes cannot be read and for a FIFO, socket or device, whose
  // size means nothing; 0 for a folder.
  std::optional<std::uint64_t> fileSizeAtPath(const std::filesystem::path& path) const;
  // Free bytes of the volume that holds the path; 0 when it cannot be read.
  std::uint64_t availableDiskSpaceAtPath(const std::filesystem::path& path) const;

  // Test control: removals, copies and new files at or under the path fail
  // (removals and copies with 513), as in a folder the user may not write or
  // on a full disk (tests run as root, who may write anywhere).
  static void setWriteRefusedForTesting(const std::filesystem::path& path);
  static void clearWriteRefusalsForTesting();
};
