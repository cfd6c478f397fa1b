#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Host texts come from resources, so they are never used as a format: the
// first of the given placeholders found in the text is replaced by the value.
inline std::string VLReplaceFirstPlaceholder(std::string text, std::initializer_list<std::string_view> placeholders,
                                             const std::string& value) {
  for (auto placeholder : placeholders) {
    auto at = text.find(placeholder);
    if (at != std::string::npos) return text.replace(at, placeholder.size(), value);
  }
  return text;
}
