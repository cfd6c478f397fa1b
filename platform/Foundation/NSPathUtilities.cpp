#include "Foundation/NSPathUtilities.h"

#include <cstdlib>
#include <mutex>

namespace {
std::mutex gMutex;
std::optional<std::string>& overridden() {
  static auto* home = new std::optional<std::string>();
  return *home;
}
}  // namespace

std::string NSHomeDirectory() {
  {
    std::lock_guard lock(gMutex);
    if (overridden()) return *overridden();
  }
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

void NSSetHomeDirectoryForTesting(std::optional<std::string> home) {
  std::lock_guard lock(gMutex);
  overridden() = std::move(home);
}

std::string NSStringByExpandingTildeInPath(const std::string& path) {
  if (path == "~") return NSHomeDirectory();
  if (path.rfind("~/", 0) == 0) return NSHomeDirectory() + path.substr(1);
  return path;
}
