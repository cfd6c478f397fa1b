#pragma once

// The Settings window as its user works it: the side bar's rows, keys, the
// search field, and the page it shows; and what it shows, frames read only
// after the whole window is laid out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Curlew/SearchResultItem.h"
#include "SettingAPI/VLSettingTabID.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "testing/Result.h"
#include "testing/WindowLayout.h"

namespace velt_testing {

class SettingWindowTestApi {
 public:
  // A tab as the registry holds it, in side-bar order.
  struct Tab {
    VLSettingTabID tabID = 0;
    std::string title;
    std::int64_t priority = 0;
    std::optional<bool> visible;
    bool hasPage = false;
  };
  // The search field's text, whether the side bar gave way to the search
  // page, and the results it shows.
  struct Search {
    std::string text;
    bool sideBarHidden = false;
    bool pageShown = false;
    std::string focusResultItemId;
    std::vector<SearchResultItem> results;
  };
  // Which window a key went to.
  enum class KeyTarget { None, Settings, Other };

  explicit SettingWindowTestApi(std::shared_ptr<VLSettingMgr> mgr = VLSettingMgr::shared());

  // The host shows Settings on a tab, at a deep link.
  void show(VLSettingTabID tab, const std::string& deeplink = {});
  bool isShown() const;

  // The user clicks side-bar row `row` (from 0).
  Result<> clickSideBarRow(std::int64_t row);
  // The user presses a key in the key window: the Settings window (its alert
  // slot when a dialog shows there) or another of the host's with a title.
  KeyTarget pressKey(std::uint16_t code, unsigned long long modifierFlags = 0);
  // The user clicks into the search field and types.
  Result<> typeSearch(const std::string& text);

  // The side bar's tabs, the selected row and the row under the hover mark
  // (-1 for none).
  std::vector<VLSettingTabID> sideBarRows() const;
  std::int64_t selectedRow() const;
  std::int64_t hoveredRow() const;
  // The tab of the page selected; nullopt when none is.
  std::optional<VLSettingTabID> selectedTab() const;
  template <class Page>
  std::shared_ptr<Page> shownPage() const {
    return std::dynamic_pointer_cast<Page>(mgr_->selectedItem());
  }
  std::vector<Tab> tabs() const;
  // nullopt until the window has its search field.
  std::optional<Search> search() const;

  // Lays out the whole window, as the platform does before it draws: its
  // content (the side bar, the search field, the page shown) and the alert
  // slot's window when a dialog shows there.
  LayoutReport layOut() const;
  // The window's view tree, then the alert view's, after layOut(): a view the
  // evaluator left unplaced prints "(unsolved)". Empty before the window is made.
  std::string describeTree() const;

  const std::shared_ptr<VLSettingMgr>& mgr() const { return mgr_; }

 private:
  std::shared_ptr<VLSettingMgr> mgr_;
};

}  // namespace velt_testing
