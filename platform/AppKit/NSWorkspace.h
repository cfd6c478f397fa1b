#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/NSNotificationCenter.h"
#include "Foundation/RecordLimit.h"

inline constexpr const char* NSWorkspaceWillSleepNotification = "NSWorkspaceWillSleepNotification";

// The shared workspace posts machine events on a notification centre of its
// own, apart from the default centre.
class NSWorkspace {
 public:
  static NSWorkspace& sharedWorkspace();
  NSNotificationCenter& notificationCenter() { return center_; }
  // Headless: a file URL's path is recorded and nothing is launched.
  bool openURL(const std::string& fileURLPath);
  std::vector<std::string> openedURLsForTesting();
  // selectFile:inFileViewerRootedAtPath:. Headless: recorded ("" for no file).
  bool selectFile(const std::string& file, const std::string& rootFullPath);
  std::vector<std::pair<std::string, std::string>> fileViewerSelectionsForTesting();
  // activateFileViewerSelectingURLs:. Headless: each call's file paths recorded.
  void activateFileViewerSelectingURLs(const std::vector<std::string>& filePaths);
  std::vector<std::vector<std::string>> activatedSelectionsForTesting();
  void clearRecordsForTesting();
  // A directory with a package extension (".app", ".bundle", ...).
  bool isFilePackageAtPath(const std::string& path) const;

 private:
  NSNotificationCenter center_;
  std::mutex mutex_;
  VLRecord<std::string> opened_;
  VLRecord<std::pair<std::string, std::string>> selections_;
  VLRecord<std::vector<std::string>> activated_;
};
