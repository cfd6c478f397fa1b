#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/RecordLimit.h"

// Router protocol of the main window's side bar, as far as the chat settings use it.
class VLSidebarLeftTabProtcol {
 public:
  virtual ~VLSidebarLeftTabProtcol() = default;
  virtual bool setTabCountTypeWithTabIdentifier(const std::string& identifier, std::int32_t countType) = 0;
  virtual std::int32_t getTabCountTypeWithTabIdentifier(const std::string& identifier) = 0;
  virtual void didSidebarLeftTabTabBadgeLocalDateChangedWithTabIdentifier(const std::string& identifier,
                                                                          bool isFromSetting) = 0;
  using Listener = std::function<void()>;
  virtual void addListenSidebarLeftTabAllTabSectionModeUpdatedByTarget(const void* target, Listener completion) = 0;
  virtual void addListenAllSidebarLeftTabInfoUpdatedByTarget(const void* target, Listener completion) = 0;
};

// The simulated side bar: count types per tab identifier (2 until set), the
// badge changes it was told of, and its two kinds of listeners, which
// fireSectionModeUpdated and fireAllTabInfoUpdated call in order.
class SimulatedSidebarLeftTab : public VLSidebarLeftTabProtcol {
 public:
  bool setTabCountTypeWithTabIdentifier(const std::string& identifier, std::int32_t countType) override {
    if (countType < 1 || countType > 4) return false;
    types_[identifier] = countType;
    return true;
  }
  std::int32_t getTabCountTypeWithTabIdentifier(const std::string& identifier) override {
    auto it = types_.find(identifier);
    return it == types_.end() ? 2 : it->second;
  }
  void didSidebarLeftTabTabBadgeLocalDateChangedWithTabIdentifier(const std::string& identifier,
                                                                  bool isFromSetting) override {
    badgeChanges.emplace_back(identifier, isFromSetting);
  }
  void addListenSidebarLeftTabAllTabSectionModeUpdatedByTarget(const void*, Listener completion) override {
    sectionListeners_.push_back(std::move(completion));
  }
  void addListenAllSidebarLeftTabInfoUpdatedByTarget(const void*, Listener completion) override {
    infoListeners_.push_back(std::move(completion));
  }
  void fireSectionModeUpdated() {
    for (auto& l : sectionListeners_) l();
  }
  void fireAllTabInfoUpdated() {
    for (auto& l : infoListeners_) l();
  }

  VLRecord<std::pair<std::string, bool>> badgeChanges;

 private:
  std::map<std::string, std::int32_t> types_;
  std::vector<Listener> sectionListeners_, infoListeners_;
};
