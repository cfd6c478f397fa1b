#include "Foundation/NSFileManager.h"

#include <system_error>

NSFileManager& NSFileManager::defaultManager() {
  static NSFileManager manager;
  return manager;
}

bool NSFileManager::fileExistsAtPath(const std::filesystem::path& path) const {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool NSFileManager::createDirectoryAtPath(const std::filesystem::path& path, bool withIntermediateDirectories,
                                          std::string* error) const {
  std::error_code ec;
  bool made = withIntermediateDirectories ? std::filesystem::create_directories(path, ec)
                                          : std::filesystem::create_directory(path, ec);
  if (made) return true;
  if (withIntermediateDirectories && !ec && std::filesystem::is_directory(path, ec)) return true;
  if (error) *error = ec ? ec.message() : "an item already exists at the path";
  return false;
}
