#pragma once

#include <string>

#include "Helper/VLTextPlaceholder.h"

// Localised texts of the host used as a format with one argument: only the
// first number placeholder ("%ld", "%lu", "%d") or text placeholder ("%@") is
// replaced.
inline std::string VLEncryptTextWithNumber(const std::string& format, long long number) {
  return VLReplaceFirstPlaceholder(format, {"%ld", "%lu", "%d"}, std::to_string(number));
}

inline std::string VLEncryptTextWithText(const std::string& format, const std::string& text) {
  return VLReplaceFirstPlaceholder(format, {"%@"}, text);
}
