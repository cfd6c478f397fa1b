#pragma once

#include <filesystem>
#include <string_view>

// Where the read-only files named `name` are (a kit's seed files, the
// module's resources). Installed, the libraries' folder has share/VeltSetting
// beside it, and they are its `name` sub-folder, so an installed tree runs
// wherever it was put; in a build folder they stay in the source tree, at
// `sourceDirectory`.
std::filesystem::path VLDataDirectory(std::string_view name, const std::filesystem::path& sourceDirectory);
