#include "Foundation/NSBundle.h"

#include <system_error>

std::filesystem::path NSBundle::executablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : path;
}
