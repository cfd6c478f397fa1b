#pragma once

#include <string>
#include <vector>

namespace tern_controls {
void setUrlUtilsPresent(bool present);
// The current environment's host names; a URL matches when its host is one
// of them or a sub-domain of one.
void setCurrentEnvHosts(const std::vector<std::string>& hosts);
// Present, with the default host, as at start.
void reset();
}  // namespace tern_controls
