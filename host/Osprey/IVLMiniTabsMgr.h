#pragma once

#include <string>

// The main window's compact tab bar.
class IVLMiniTabsMgr {
 public:
  virtual ~IVLMiniTabsMgr() = default;
  // The selected tab's id ("Meetings", "Hive Chat", "Phone", ...); empty when none.
  virtual std::string getCurrentTabID() = 0;
  virtual void resetTabItemsOrderToDefault() = 0;
  // Whether the bar shows the tab of the id ("Crewlink").
  virtual bool isVisibleOfTab(const std::string& tabID) {
    (void)tabID;
    return false;
  }
};
