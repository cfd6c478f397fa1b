#pragma once

#include <cstring>
#include <string>

// Localised texts of the host used as a format with one argument. The text
// is a resource, so it is never handed to printf: only its first number
// placeholder ("%ld", "%lu", "%d") or text placeholder ("%@") is replaced.
inline std::string VLEncryptTextWithNumber(const std::string& format, long long number) {
  for (const char* spec : {"%ld", "%lu", "%d"}) {
    auto at = format.find(spec);
    if (at != std::string::npos)
      return format.substr(0, at) + std::to_string(number) + format.substr(at + std::strlen(spec));
  }
  return format;
}

inline std::string VLEncryptTextWithText(const std::string& format, const std::string& text) {
  auto at = format.find("%@");
  return at == std::string::npos ? format : format.substr(0, at) + text + format.substr(at + 2);
}
