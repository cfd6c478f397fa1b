#pragma once

// The Settings window: its tabs, side bar, search and view tree as velt-host
// prints them, and the user's clicks, keys and typing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"

// A registered tab, in side-bar order.
struct VeltHostTab {
  std::int64_t tabID = 0;
  std::string title;
  std::int64_t priority = 0;
  std::optional<bool> visible;
  bool hasPage = false;
};

// The side bar of the window on screen: its rows' tabs, the selected row
// and the row under the hover mark (-1 for none), rows from 0.
struct VeltHostSideBar {
  std::vector<std::int64_t> rows;
  std::int64_t selectedRow = -1;
  std::int64_t hoveredRow = -1;
};

struct VeltHostSearchResult {
  std::int32_t kind = 0;
  std::string title;
  std::string itemId;
  bool advanced = false;
};

struct VeltHostSearch {
  std::string text;
  bool sideBarHidden = false;
  bool pageShown = false;
  std::string focusResultItemId;
  std::vector<VeltHostSearchResult> results;
};

// The window controller: the side bar's extra width for the language, and
// the tab selected while the window is on screen (0 otherwise).
struct VeltHostWindowState {
  double languageExtraWidth = 0;
  bool loadedAndVisible = false;
  std::int64_t selectedTabID = 0;
};

enum class VeltHostKeyWindow { None, Settings, Other };

class IVeltHostWindowHooks : public VeltHostHookArea {
 public:
  virtual std::vector<VeltHostTab> tabs() = 0;
  // The window's view tree, then the alert view's; empty before the window is made.
  virtual std::string tree() = 0;
  // nullopt while the window is not on screen.
  virtual std::optional<VeltHostSideBar> sideBar() = 0;
  // nullopt until the window has its search field.
  virtual std::optional<VeltHostSearch> search() = 0;
  virtual VeltHostWindowState window() = 0;
  // The user clicks side-bar row `row` (from 0).
  virtual velt_testing::Result<> clickSideBarRow(std::int64_t row) = 0;
  // The user presses a key (virtual key code, modifier flags) in the key window.
  virtual VeltHostKeyWindow pressKey(std::uint16_t code, unsigned long long modifierFlags) = 0;
  // The user clicks into the search field and types.
  virtual velt_testing::Result<> typeSearch(const std::string& text) = 0;
  // The key window (an empty name) or the shown window of that title as SVG,
  // in the appearance it shows.
  virtual velt_testing::Result<std::string> snapshot(const std::string& windowName) = 0;
};
