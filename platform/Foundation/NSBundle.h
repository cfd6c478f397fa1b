#pragma once

#include <filesystem>

// The running program's bundle; headless, a bundle is its executable file.
class NSBundle {
 public:
  // The executable's absolute path, or "." when the system does not say.
  static std::filesystem::path executablePath();
};
