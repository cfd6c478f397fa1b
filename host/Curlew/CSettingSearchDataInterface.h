#pragma once

// The declarative panels' settings search.
class CSettingSearchDataInterface {
 public:
  virtual ~CSettingSearchDataInterface() = default;
  virtual void StartSearch(const char* utf8Text) = 0;
  virtual void EndSearch() = 0;
  // Makes the panel of a declarative tab type take part in search, or not.
  virtual void SetTabSearchable(int tabType, bool searchable) = 0;
};
