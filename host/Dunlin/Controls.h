#pragma once

#include <string>
#include <vector>

namespace dunlin_controls {
// Installs (or removes) the recording environment as vui::gEnvironment.
void setEnvironmentPresent(bool present);
// The view names ScrollToTop was called with, in order.
std::vector<std::string> scrolledToTop();
void clearRecords();
}  // namespace dunlin_controls
