#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Curlew/CSettingSearchDataInterface.h"
#include "Curlew/SearchResultItem.h"
#include "Foundation/RecordLimit.h"

class CVUINewSettingEventHandler;
class SettingPanelSearch;

// One searchable setting of the catalogue.
struct SearchCatalogueItem {
  std::int32_t kind = 0;  // declarative tab type; 1: the Video & Effects page
  std::string itemId;
  std::string title;
  bool advanced = false;
};

// The search data of the simulated engine. It searches a catalogue of
// settings per declarative tab type (read from a data file on first use):
// the titles of the searchable tabs' items, and of the Video & Effects page's
// items, that contain the text ignoring case (Unicode's case folding, as
// NSStringByFoldingCase has it), then the native page's handed-over entries
// (kind 1), each id once. Results go to every live search panel.
class SimulatedSettingSearch : public CSettingSearchDataInterface {
 public:
  void StartSearch(const char* utf8Text) override;
  void EndSearch() override;
  void SetTabSearchable(int tabType, bool searchable) override;
  void AddNativeSearchData(const SettingSearchData& root) override;

  void attachPanel(const std::shared_ptr<SettingPanelSearch>& panel);
  // Loads and folds the catalogue now (once), so the first keystroke does not.
  void preloadCatalogue();
  // The results of the last search, as handed to the panels.
  std::vector<SearchResultItem> lastResults();
  void setCatalogue(std::vector<SearchCatalogueItem> items);
  bool loadCatalogue(const std::filesystem::path& file);

  bool isTabSearchable(int tabType);
  // What the last hand-over gave: the root, until the search ends.
  std::vector<SettingSearchData> nativeHandOvers();
  std::vector<std::pair<int, bool>> searchableCalls();
  std::vector<std::string> searches();
  int endCount();
  // No catalogue read, nothing searchable, no records and no panels.
  void resetForTesting();

 private:
  struct Entry {
    SearchCatalogueItem item;
    std::string folded;  // title, case folded
  };
  void loadDefaultCatalogueLocked();
  void handToPanelsLocked();

  std::mutex mutex_;
  bool catalogueLoaded_ = false;
  std::vector<Entry> catalogue_;
  std::map<int, bool> searchable_;
  VLRecord<std::pair<int, bool>> calls_;
  VLRecord<std::string> searches_;
  std::vector<SearchResultItem> results_;
  std::vector<std::weak_ptr<SettingPanelSearch>> panels_;
  VLRecord<SettingSearchData> nativeHandOvers_;
  std::vector<SettingSearchData> nativeEntries_;  // searched as the Video & Effects page's (kind 1)
  int ends_ = 0;
};

// The declarative panels' manager; getInstance answers none until the host
// has loaded the engine.
class VUIClientMgr {
 public:
  static VUIClientMgr* getInstance();
  CSettingSearchDataInterface* GetSettingSearchInterface();
  // Installs the one event handler; none removes it.
  void SetNewSettingEventHandler(CVUINewSettingEventHandler* handler);
  void InitLanguage(std::int32_t languageId);
  // Raises a new-setting event to the installed handler, on the calling thread.
  void NotifyEvent(std::uint32_t eventId);

  SimulatedSettingSearch& simulatedSearch() { return search_; }
  CVUINewSettingEventHandler* installedHandler();
  // Every SetNewSettingEventHandler call: whether it installed a handler.
  std::vector<bool> handlerCalls();
  std::vector<std::int32_t> languages();
  // No handler, no records and a fresh search.
  void resetForTesting();

 private:
  SimulatedSettingSearch search_;
  std::mutex mutex_;
  CVUINewSettingEventHandler* handler_ = nullptr;
  VLRecord<bool> handlerCalls_;
  VLRecord<std::int32_t> languages_;
};
