#include "Foundation/VLDataDirectory.h"

#include <dlfcn.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {
// The installed tree's share/VeltSetting, found from this library's own file
// (every kit is installed in one folder); empty in a build folder.
fs::path installedDataRoot() {
  static const fs::path* root = [] {
    Dl_info info{};
    fs::path found;
    if (::dladdr(reinterpret_cast<const void*>(&installedDataRoot), &info) && info.dli_fname) {
      std::error_code error;
      auto candidate = fs::absolute(info.dli_fname, error).parent_path() / ".." / "share" / "VeltSetting";
      if (!error && fs::is_directory(candidate, error)) found = fs::weakly_canonical(candidate, error);
    }
    return new fs::path(found);
  }();
  return *root;
}
}  // namespace

fs::path VLDataDirectory(std::string_view name, const fs::path& sourceDirectory) {
  const auto root = installedDataRoot();
  return root.empty() ? sourceDirectory : root / name;
}
