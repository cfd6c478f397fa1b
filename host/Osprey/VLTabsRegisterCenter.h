#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSObject.h"

// A tab of the main window that a web app or module registered.
class VLTabItemMgr : public NSObject {
 public:
  // nil when the tab does not answer iconName.
  std::optional<std::string> iconName() const { return iconName_; }
  void setIconName(std::optional<std::string> name) { iconName_ = std::move(name); }
  // The tab's "tabData" value; null when it has none.
  const nlohmann::json& tabData() const { return tabData_; }
  void setTabData(nlohmann::json data) { tabData_ = std::move(data); }

 private:
  std::optional<std::string> iconName_;
  nlohmann::json tabData_;
};

// The main window's registry of tabs by identifier.
class VLTabsRegisterCenter {
 public:
  static VLTabsRegisterCenter& defaultCenter();
  std::shared_ptr<NSObject> getTabOfIdentifier(const std::string& identifier);

  // Simulated host.
  void registerTab(const std::string& identifier, std::shared_ptr<NSObject> tab);
  void removeAllTabs();

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<NSObject>> tabs_;
};
