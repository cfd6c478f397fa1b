#pragma once

#include <string>
#include <vector>

// One node of a native page's search entries: the text to match, a second
// text, the entry's identifier, a flag, and the entries under it.
struct SettingSearchData {
  std::string text;
  std::string second;
  std::string identifier;
  bool flag = true;
  std::vector<SettingSearchData> children;
  bool operator==(const SettingSearchData&) const = default;
};

// The declarative panels' settings search.
class CSettingSearchDataInterface {
 public:
  virtual ~CSettingSearchDataInterface() = default;
  virtual void StartSearch(const char* utf8Text) = 0;
  virtual void EndSearch() = 0;
  // Makes the panel of a declarative tab type take part in search, or not.
  virtual void SetTabSearchable(int tabType, bool searchable) = 0;
  // A native page's search entries: the root's children, for the search
  // under way (each hand-over replaces the last).
  virtual void AddNativeSearchData(const SettingSearchData& root) = 0;
};
