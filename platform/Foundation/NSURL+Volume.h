#pragma once

#include <filesystem>
#include <optional>

// The resource value NSURLVolumeIsLocalKey of a file URL: whether the volume
// that holds it is on this machine. Linux: the file system's type; network
// file systems are not local. nullopt when the query failed.
std::optional<bool> NSURLVolumeIsLocal(const std::filesystem::path& url);

// Test control: the answer for a path and what lies under it (nullopt: the
// query fails); clear puts the file system's answers back.
void NSURLSetVolumeIsLocalForTesting(const std::filesystem::path& url, std::optional<bool> isLocal);
void NSURLClearVolumeAnswersForTesting();
