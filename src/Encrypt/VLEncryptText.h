#pragma once

#include <string>
#include <vector>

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

// The same for several text placeholders, filled in order; a value that
// itself holds "%@" is not filled again.
inline std::string VLEncryptTextWithTexts(const std::string& format, const std::vector<std::string>& texts) {
  std::string out = format;
  std::size_t from = 0;
  for (const auto& text : texts) {
    auto at = out.find("%@", from);
    if (at == std::string::npos) break;
    out.replace(at, 2, text);
    from = at + text.size();
  }
  return out;
}
