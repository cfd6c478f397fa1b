/*
 * Records workspace requests instead of acting on them: opened paths, file selections and
 * activated selections each go to their own list under one mutex, and the ForTesting readers
 * return copies. The package check uses none of that state and looks only at the disk.
 */
#include "AppKit/NSWorkspace.h"

#include <filesystem>

NSWorkspace& NSWorkspace::sharedWorkspace() {
  // The instance is never deleted, so it outlives static destruction.
  static auto* workspace = new NSWorkspace();
  return *workspace;
}

bool NSWorkspace::openURL(const std::string& fileURLPath) {
  std::lock_guard lock(mutex_);
  opened_.push_back(fileURLPath);
  return true;
}

std::vector<std::string> NSWorkspace::openedURLsForTesting() {
  std::lock_guard lock(mutex_);
  return opened_;
}

bool NSWorkspace::isFilePackageAtPath(const std::string& path) const {
  std::error_code ec;
  // With the error code overload a path that is missing or cannot be examined answers false
  // instead of throwing.
  if (!std::filesystem::is_directory(path, ec)) return false;
  static const char* kPackages[] = {".app", ".bundle", ".framework", ".plugin", ".pkg", ".kext"};
  // Only the last extension counts, and case matters: "Foo.app" matches, "Foo.APP" does not.
  auto extension = std::filesystem::path(path).extension().string();
  for (const char* e : kPackages)
    if (extension == e) return true;
  return false;
}

bool NSWorkspace::selectFile(const std::string& file, const std::string& rootFullPath) {
  std::lock_guard lock(mutex_);
  selections_.emplace_back(file, rootFullPath);
  return true;
}

std::vector<std::pair<std::string, std::string>> NSWorkspace::fileViewerSelectionsForTesting() {
  std::lock_guard lock(mutex_);
  return selections_;
}

void NSWorkspace::activateFileViewerSelectingURLs(const std::vector<std::string>& filePaths) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(activated_, filePaths);
}

std::vector<std::vector<std::string>> NSWorkspace::activatedSelectionsForTesting() {
  std::lock_guard lock(mutex_);
  return activated_;
}

void NSWorkspace::clearRecordsForTesting() {
  std::lock_guard lock(mutex_);
  opened_.clear();
  activated_.clear();
  selections_.clear();
}
