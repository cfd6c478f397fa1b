#pragma once

#include <string>

namespace darwin {
// Where the system's fixed folders ("/Library", "/System", "/tmp") lie: a
// host setting, empty on a real host, so a path is the prefix followed by
// the system's own path.
std::string systemRootPath();
void setSystemRootPath(const std::string& prefix);
}  // namespace darwin
