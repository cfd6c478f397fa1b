#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Curlew/CSettingSearchDataInterface.h"

// The search data of the simulated engine: remembers which tab types are
// searchable and what was searched.
class SimulatedSettingSearch : public CSettingSearchDataInterface {
 public:
  void StartSearch(const char* utf8Text) override;
  void EndSearch() override;
  void SetTabSearchable(int tabType, bool searchable) override;

  bool isTabSearchable(int tabType);
  std::vector<std::pair<int, bool>> searchableCalls();
  std::vector<std::string> searches();
  int endCount();

 private:
  std::mutex mutex_;
  std::map<int, bool> searchable_;
  std::vector<std::pair<int, bool>> calls_;
  std::vector<std::string> searches_;
  int ends_ = 0;
};

// The declarative panels' manager; getInstance answers none until the host
// has loaded the engine.
class VUIClientMgr {
 public:
  static VUIClientMgr* getInstance();
  CSettingSearchDataInterface* GetSettingSearchInterface();

  SimulatedSettingSearch& simulatedSearch() { return search_; }

 private:
  SimulatedSettingSearch search_;
};
