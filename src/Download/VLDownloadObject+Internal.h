#pragma once

// What the download object's source files share.

#include <filesystem>
#include <string>
#include <system_error>

#include "Foundation/NSError.h"
#include "Merlin/VLLogger.h"

namespace vl_download {

// Under the plug-ins folder: where archives land and are unpacked.
inline constexpr const char* kTmpSubpath = ".tmp/";

inline void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

inline bool exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

inline std::string errorText(const NSErrorPtr& error) {
  return error ? error->localizedDescription() : std::string("(null)");
}

}  // namespace vl_download
