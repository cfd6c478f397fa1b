#include "Merlin/VQBundleHelper.h"

#include <mutex>

namespace {
std::mutex gMutex;
std::filesystem::path gDirectory;
}  // namespace

std::string VQBundleHelper::resBundlePathForResource(const std::string& name, const std::string& type) {
  std::lock_guard lock(gMutex);
  if (gDirectory.empty() || name.empty()) return {};
  return (gDirectory / (type.empty() ? name : name + "." + type)).string();
}

void VQBundleHelper::setResourceBundleDirectoryForTesting(const std::filesystem::path& directory) {
  std::lock_guard lock(gMutex);
  gDirectory = directory;
}
