#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Curlew/SearchResultItem.h"
#include "Starling/VLBaseViewController.h"

class SettingPanelSearch;
class VuiNSView;
struct VUIClientSettingEventParam;

// The page that hosts the search-results panel in the window's left column
// and relays what the panel reports. Main thread only.
class VLSettingSearchViewController : public VLBaseViewController {
 public:
  // The record is valid during the call only.
  using SearchResultBlock = std::function<void(const SearchResultItem& item)>;

  static std::shared_ptr<VLSettingSearchViewController> initWithOnSearchResult(SearchResultBlock onSearchResult);
  // Chosen results are dropped from now on.
  void cleanUp();
  void loadView() override;
  // 244 a result was chosen, 245 the focused result changed, 246 a text to announce.
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam);
  void setHidden(bool hidden);
  bool hidden();
  std::string getFocusResultItemId() const { return focusResultItemId_; }

  const SearchResultBlock& onSearchResult() const { return onSearchResult_; }
  void setOnSearchResult(SearchResultBlock block) { onSearchResult_ = std::move(block); }
  // Empty when no result has the focus.
  const std::string& focusResultItemId() const { return focusResultItemId_; }
  void setFocusResultItemId(std::string itemId) { focusResultItemId_ = std::move(itemId); }

  std::shared_ptr<VuiNSView> DunlinView() const { return DunlinView_.lock(); }
  // The panel the engine fills; nil before the view is loaded or when the engine built none.
  std::shared_ptr<SettingPanelSearch> searchPanel() const;

 private:
  std::weak_ptr<NSView> mainView_;
  std::weak_ptr<VuiNSView> DunlinView_;
  SearchResultBlock onSearchResult_;
  std::string focusResultItemId_;
};
