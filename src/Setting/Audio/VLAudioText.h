#pragma once

#include <string>

// A localised text with its first placeholder (%d, %u, %lu, %@, %s) filled
// with the value. The text comes from the host's resources, so it is filled
// as text, never used as a format.
std::string VLAudioLocalizedFormat(const std::string& key, const std::string& value);
std::string VLAudioLocalizedFormat(const std::string& key, long long value);
