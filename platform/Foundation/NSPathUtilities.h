#pragma once

#include <optional>
#include <string>

// The user's home folder: $HOME, or the one a test set.
std::string NSHomeDirectory();
void NSSetHomeDirectoryForTesting(std::optional<std::string> home);
// "~" and "~/..." become paths under the home folder; other paths stay.
std::string NSStringByExpandingTildeInPath(const std::string& path);
