#pragma once

#include <cstdint>
#include <string>

// One result of the settings search.
struct SearchResultItem {
  std::int32_t kind = 0;  // the declarative tab type, 1 for the Video & Effects page
  std::string title;      // the text the results panel shows
  std::string itemId;     // the setting's id inside its panel
  bool advanced = false;  // the setting lies in the advanced part of its page
  bool operator==(const SearchResultItem&) const = default;
};
