/*
 * Simulates the engine behind the declarative settings panels: a title search over a catalogue,
 * the one installed handler for setting events, and controls that drive both. A search folds the
 * text, filters the catalogue by searchable tab, adds the native entries and pushes the results to
 * the attached panels. The controls can then pick or focus a result by its index, which sends an
 * event to the handler. The search and the manager each guard their state with a mutex of their
 * own. Methods ending in Locked expect the search's mutex to be held already, as it cannot be
 * taken twice.
 */
#include "Curlew/VUIClientMgr.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Curlew/CAccessibilitySettingDataModel.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Curlew/CRoomsSettingDataModel.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "Curlew/CSettingShareDataModel.h"
#include "Curlew/CStatisticsDataModel.h"
#include "Curlew/CVUINewSettingEventHandler.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelSearch.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSString.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLDataDirectory.h"
#include "Foundation/VLKitShared.h"

namespace {
// While this is false getInstance answers null, though engine() still reaches the object.
std::atomic<bool> gLoaded{true};

std::filesystem::path defaultCatalogueFile() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VELT_CURLEW_CATALOGUE"); env && *env) return env;
  return VLDataDirectory("Curlew", CURLEW_SOURCE_DATA_DIR) / "search_catalogue.json";
}

// {"tabs": [{"kind": 4, "items": [{"id": "...", "title": "...", "advanced": true}]}]}
std::optional<std::vector<SearchCatalogueItem>> readCatalogue(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which is no object
  // and so fails the next check.
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object() || !json.contains("tabs") || !json["tabs"].is_array()) return std::nullopt;
  std::vector<SearchCatalogueItem> items;
  for (const auto& tab : json["tabs"]) {
    // A missing kind reads as null here, so only that tab is skipped and the others still load.
    if (!tab.is_object() || !tab.value("kind", nlohmann::json()).is_number_integer()) continue;
    auto kind = tab["kind"].get<std::int32_t>();
    for (const auto& item : tab.value("items", nlohmann::json::array())) {
      if (!item.is_object()) continue;
      auto id = item.value("id", std::string());
      auto title = item.value("title", std::string());
      if (id.empty() || title.empty()) continue;
      items.push_back({kind, id, title, item.value("advanced", false)});
    }
  }
  return items;
}
}  // namespace

void SimulatedSettingSearch::StartSearch(const char* utf8Text) {
  std::lock_guard lock(mutex_);
  std::string text = utf8Text ? utf8Text : "";
  // Recorded as typed, before folding, and also when the text is null or empty.
  vl_recordBounded(searches_, text);
  loadDefaultCatalogueLocked();
  results_.clear();
  const std::string query = NSStringByFoldingCase(text);
  // Every string contains the empty one, so without this check an empty query would list all
  // searchable items; instead it empties the panels.
  if (!query.empty()) {
    for (const auto& entry : catalogue_) {
      const int kind = entry.item.kind;
      // Kind 1 needs no SetTabSearchable call; any other kind must have been switched on. With
      // searchable_ at {4: true, 5: false}, items of kind 4 are searched, while those of 5 and of
      // an unmentioned 10 are passed over.
      if (kind != 1) {
        auto it = searchable_.find(kind);
        if (it == searchable_.end() || !it->second) continue;
      }
      if (entry.folded.find(query) == std::string::npos) continue;
      results_.push_back({kind, entry.item.title, entry.item.itemId, entry.item.advanced});
    }
    for (const auto& native : nativeEntries_) {
      if (NSStringByFoldingCase(native.text).find(query) == std::string::npos) continue;
      // Checked against all results so far, so a native entry gives way to a catalogue match with
      // its id and to an earlier native entry with the same one.
      const bool listed = std::any_of(results_.begin(), results_.end(),
                                      [&](const SearchResultItem& r) { return r.itemId == native.identifier; });
      if (!listed) results_.push_back({1, native.text, native.identifier, false});
    }
  }
  handToPanelsLocked();
}

// The native entries go too, so later searches find them only after another AddNativeSearchData.
// The catalogue and the searchable tabs stay.
void SimulatedSettingSearch::EndSearch() {
  std::lock_guard lock(mutex_);
  ++ends_;
  results_.clear();
  nativeEntries_.clear();
  handToPanelsLocked();
}

void SimulatedSettingSearch::SetTabSearchable(int tabType, bool searchable) {
  std::lock_guard lock(mutex_);
  searchable_[tabType] = searchable;
  vl_recordBounded(calls_, tabType, searchable);
}

void SimulatedSettingSearch::AddNativeSearchData(const SettingSearchData& root) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(nativeHandOvers_, root);
  // Replaces the entries of the previous hand-over. Only the root's direct children are searched,
  // not the root's own text, and results already shown do not change until the next StartSearch.
  nativeEntries_ = root.children;
}

std::vector<SettingSearchData> SimulatedSettingSearch::nativeHandOvers() {
  std::lock_guard lock(mutex_);
  return nativeHandOvers_;
}

void SimulatedSettingSearch::attachPanel(const std::shared_ptr<SettingPanelSearch>& panel) {
  std::lock_guard lock(mutex_);
  // Panels are held weakly, so the gone ones are cleared out here to keep the list from growing
  // with each panel made.
  std::erase_if(panels_, [](const auto& weak) { return weak.expired(); });
  panels_.push_back(panel);
}

// Runs under the search's mutex while setResults takes the panel's, so the lock order is search
// first, then panel. A panel must not call the search while holding its own mutex.
void SimulatedSettingSearch::handToPanelsLocked() {
  for (const auto& weak : panels_)
    if (auto panel = weak.lock()) panel->setResults(results_);
}

std::vector<SearchResultItem> SimulatedSettingSearch::lastResults() {
  std::lock_guard lock(mutex_);
  return results_;
}

void SimulatedSettingSearch::setCatalogue(std::vector<SearchCatalogueItem> items) {
  std::lock_guard lock(mutex_);
  catalogue_.clear();
  catalogue_.reserve(items.size());
  for (auto& item : items) {
    // Must come before the moves below, which take the title out of item.
    auto folded = NSStringByFoldingCase(item.title);
    catalogue_.push_back({std::move(item), std::move(folded)});
  }
  // Keeps the default file from being added on top at the next search, even when items is empty.
  catalogueLoaded_ = true;
}

// Reads the file without the lock and leaves locking to setCatalogue. A file that cannot be used
// keeps the present catalogue.
bool SimulatedSettingSearch::loadCatalogue(const std::filesystem::path& file) {
  auto items = readCatalogue(file);
  if (!items) return false;
  setCatalogue(std::move(*items));
  return true;
}

void SimulatedSettingSearch::loadDefaultCatalogueLocked() {
  if (catalogueLoaded_) return;
  // Set before reading, so a missing or malformed file is tried once and not again on each
  // keystroke. The catalogue then stays empty until one is set or the search is reset.
  catalogueLoaded_ = true;
  if (auto items = readCatalogue(defaultCatalogueFile()))
    for (auto& item : *items) {
      auto folded = NSStringByFoldingCase(item.title);
      catalogue_.push_back({std::move(item), std::move(folded)});
    }
}

void SimulatedSettingSearch::preloadCatalogue() {
  std::lock_guard lock(mutex_);
  loadDefaultCatalogueLocked();
}

bool SimulatedSettingSearch::isTabSearchable(int tabType) {
  std::lock_guard lock(mutex_);
  auto it = searchable_.find(tabType);
  // A tab never mentioned counts as not searchable. Kind 1 gets the same answer, although
  // StartSearch searches it regardless.
  return it != searchable_.end() && it->second;
}

std::vector<std::pair<int, bool>> SimulatedSettingSearch::searchableCalls() {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> SimulatedSettingSearch::searches() {
  std::lock_guard lock(mutex_);
  return searches_;
}

int SimulatedSettingSearch::endCount() {
  std::lock_guard lock(mutex_);
  return ends_;
}

void SimulatedSettingSearch::resetForTesting() {
  std::lock_guard lock(mutex_);
  catalogueLoaded_ = false;
  catalogue_.clear();
  searchable_.clear();
  calls_.clear();
  searches_.clear();
  results_.clear();
  panels_.clear();
  nativeHandOvers_.clear();
  nativeEntries_.clear();
  ends_ = 0;
}

void VUIClientMgr::resetForTesting() {
  // The search locks its own mutex, so it is reset before the manager's is taken and the two are
  // not nested.
  search_.resetForTesting();
  std::lock_guard lock(mutex_);
  handler_ = nullptr;
  handlerCalls_.clear();
  languages_.clear();
}

VUIClientMgr* VUIClientMgr::getInstance() { return gLoaded ? &curlew_controls::engine() : nullptr; }

CSettingSearchDataInterface* VUIClientMgr::GetSettingSearchInterface() { return &search_; }

// The preload comes after the lock is released, so reading the file does not hold up
// installedHandler or NotifyEvent.
void VUIClientMgr::SetNewSettingEventHandler(CVUINewSettingEventHandler* handler) {
  {
    std::lock_guard lock(mutex_);
    handler_ = handler;
    vl_recordBounded(handlerCalls_, handler != nullptr);
  }
  // The module has started: the engine readies its search before anyone types.
  if (handler) search_.preloadCatalogue();
}

void VUIClientMgr::InitLanguage(std::int32_t languageId) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(languages_, languageId);
}

void VUIClientMgr::NotifyEvent(std::uint32_t eventId) {
  VUIClientSettingEventParam param{eventId, {}, {}};
  // installedHandler gives up the lock before the call, so the handler may call the manager back
  // without a deadlock.
  if (auto* handler = installedHandler()) handler->OnSettingUIEvent(param);
}

CVUINewSettingEventHandler* VUIClientMgr::installedHandler() {
  std::lock_guard lock(mutex_);
  return handler_;
}

std::vector<bool> VUIClientMgr::handlerCalls() {
  std::lock_guard lock(mutex_);
  return handlerCalls_;
}

std::vector<std::int32_t> VUIClientMgr::languages() {
  std::lock_guard lock(mutex_);
  return languages_;
}

namespace curlew_controls {
void setEngineLoaded(bool loaded) { gLoaded = loaded; }
// dataModelNamed and reset both go through this list, so a model left out is neither found by name
// nor reset.
std::vector<CSettingDataModelBase*> dataModels() {
  return {CGeneralSettingDataModel::GetInstance(),       CRoomsSettingDataModel::GetInstance(),
          CNotifSoundsSettingDataModel::GetInstance(),   CMeetingSettingDataModel::GetInstance(),
          CSettingRecordingsDataModel::GetInstance(),    CSettingShareDataModel::GetInstance(),
          CAccessibilitySettingDataModel::GetInstance(), CStatisticsDataModel::GetInstance(),
          CHiveChatSettingDataModel::GetInstance()};
}

CSettingDataModelBase* dataModelNamed(const std::string& name) {
  for (auto* model : dataModels())
    if (model->name() == name) return model;
  return nullptr;
}

// Several short names may mean one model: "meeting" and "meetings" both give
// CMeetingSettingDataModel. An unknown name comes back unchanged, so a full class name passes
// through.
std::string dataModelClassName(const std::string& shortName) {
  static const std::map<std::string, std::string> kShort = {{"general", "CGeneralSettingDataModel"},
                                                            {"rooms", "CRoomsSettingDataModel"},
                                                            {"notifications", "CNotifSoundsSettingDataModel"},
                                                            {"notification", "CNotifSoundsSettingDataModel"},
                                                            {"meetings", "CMeetingSettingDataModel"},
                                                            {"meeting", "CMeetingSettingDataModel"},
                                                            {"recording", "CSettingRecordingsDataModel"},
                                                            {"share", "CSettingShareDataModel"},
                                                            {"accessibility", "CAccessibilitySettingDataModel"},
                                                            {"statistics", "CStatisticsDataModel"},
                                                            {"chat", "CHiveChatSettingDataModel"}};
  auto it = kShort.find(shortName);
  return it == kShort.end() ? shortName : it->second;
}

void reset() {
  gLoaded = true;
  engine().resetForTesting();
  for (auto* model : dataModels()) model->resetForTesting();
}
VUIClientMgr& engine() { return *VLKitShared<VUIClientMgr>(); }

// False means that no handler is installed; true says only that it was called, not what it made of
// the event.
bool deliverEvent(VUIClientSettingEventParam& param) {
  auto* handler = engine().installedHandler();
  if (!handler) return false;
  handler->OnSettingUIEvent(param);
  return true;
}

std::vector<SearchResultItem> searchResults() { return engine().simulatedSearch().lastResults(); }

bool pickSearchResult(std::size_t index) {
  // A copy, so a search that starts meanwhile cannot change which result the index means.
  auto results = searchResults();
  if (index >= results.size()) return false;
  // Event 244 carries the whole SearchResultItem, while 245 below carries only the id as text.
  VUIClientSettingEventParam param{244, results[index], {}};
  return deliverEvent(param);
}

// Without an index the event is still sent, with an empty id. An index past the end sends nothing:
// with 3 results, 2 is the last one accepted.
bool focusSearchResult(std::optional<std::size_t> index) {
  std::string id;
  if (index) {
    auto results = searchResults();
    if (*index >= results.size()) return false;
    id = results[*index].itemId;
  }
  VUIClientSettingEventParam param{245, id, {}};
  return deliverEvent(param);
}
}  // namespace curlew_controls
