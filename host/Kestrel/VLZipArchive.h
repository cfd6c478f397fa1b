#pragma once

#include <cstdint>
#include <string>

#include "Kestrel/VLZipArchiveDelegate.h"

// Unpacks zip archives (libzip). Every entry stays inside the destination:
// absolute names, ".." parts, writes through links and links that resolve
// outside are refused, as are archives over the entry-count or size limits
// (a host setting). An entry that unpacks to more than it declares is
// corrupt. A refused or broken archive answers NO with the reason logged;
// what was already written stays for the caller to remove.
class VLZipArchive {
 public:
  static constexpr std::uint64_t kDefaultMaxUnpackedBytes = 4ULL << 30;
  static constexpr std::uint64_t kDefaultMaxEntries = 200000;

  // expFileCount: the number of entries the archive must have (0: any).
  // maxUnzipedFileSize with terminateWhenOverSize: a caller's own cap on the
  // unpacked total, below the host's limit (0 or NO: the limit alone).
  static bool unzipFileAtPath(const std::string& path, const std::string& toDestDir, std::uint64_t expFileCount,
                              std::uint64_t maxUnzipedFileSize, VLZipArchiveDelegate* delegate,
                              bool terminateWhenOverSize);

  // The entry names, count and declared sizes within the bounds above, for
  // a caller that unpacks with another tool.
  static bool checkArchiveAtPath(const std::string& path, VLZipArchiveDelegate* delegate);
  // Every link under the folder resolves inside it, read against the link's
  // own folder whether or not its target exists.
  static bool linksStayInside(const std::string& folder);
  // The same for links under a folder (or the folder itself, when it is a
  // link), which must resolve inside root, a folder that holds it.
  static bool linksStayInside(const std::string& folder, const std::string& root);

  // Host setting: the limits every archive is held to.
  static void setLimits(std::uint64_t maxUnpackedBytes, std::uint64_t maxEntries);
  static void resetLimitsForTesting();
};
