/*
 * Holds what the side bar and search need to know about one tab. The factory fills the record, and
 * the setters may change it later; they only store, so telling the side bar or the search
 * interface about a change is up to the caller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"
#include "SettingAPI/VLSettingTabID.h"

class CSettingSearchDataInterface;

// A tab's record: id, title, order, how its page is drawn and whether it shows.
class VLSettingTabInfo : public NSObject {
 public:
  using VisibleBlock = std::function<bool(VLSettingTabID)>;

  // Leaves trail at 0, as it is not a parameter, and makes the tab visible. A record made without
  // this factory has no visibility value, so visible() answers nil for it.
  static std::shared_ptr<VLSettingTabInfo> tabInfoWithTabID(VLSettingTabID tabID, std::string title,
                                                            std::int64_t priority, std::int32_t DunlinTabType,
                                                            bool searchable, std::int64_t implementedBy,
                                                            std::shared_ptr<NSImage> normalIcon,
                                                            std::shared_ptr<NSImage> selectedIcon);

  // The block's answer for the tab id when a block is set, else the stored
  // value; nil when neither says.
  std::optional<bool> visible() const;
  // A block replaces the stored value; no block stores the value.
  void setVisible(std::optional<bool> visible, VisibleBlock isVisibleBlock);

  // Does nothing for a null interface, a tab whose implementedBy is not 0, or a tab that is not
  // searchable.
  void toggleVUITabSearchable(bool on, CSettingSearchDataInterface* searchInterface);
  // Looks up the shared search interface itself, and does nothing when there is none.
  void toggleVUITabSearchable(bool on);

  bool searchable() const { return searchable_; }
  // Order matters when taking a tab out of search: toggle it off first, since
  // toggleVUITabSearchable returns early once this flag is false.
  void setSearchable(bool searchable) { searchable_ = searchable; }
  std::int32_t DunlinTabType() const { return DunlinTabType_; }
  void setDunlinTabType(std::int32_t type) { DunlinTabType_ = type; }
  VLSettingTabID tabID() const { return tabID_; }
  void setTabID(VLSettingTabID tabID) { tabID_ = tabID; }
  const std::string& tabTitle() const { return tabTitle_; }
  void setTabTitle(std::string title) { tabTitle_ = std::move(title); }
  std::int64_t priority() const { return priority_; }
  void setPriority(std::int64_t priority) { priority_ = priority; }
  std::int64_t implementedBy() const { return implementedBy_; }
  void setImplementedBy(std::int64_t implementedBy) { implementedBy_ = implementedBy; }
  std::int64_t trail() const { return trail_; }
  void setTrail(std::int64_t trail) { trail_ = trail; }
  const std::shared_ptr<NSImage>& normalIcon() const { return normalIcon_; }
  void setNormalIcon(std::shared_ptr<NSImage> icon) { normalIcon_ = std::move(icon); }
  const std::shared_ptr<NSImage>& selectedIcon() const { return selectedIcon_; }
  void setSelectedIcon(std::shared_ptr<NSImage> icon) { selectedIcon_ = std::move(icon); }
  // Empty while the stored value decides.
  const VisibleBlock& isVisibleBlock() const { return isVisibleBlock_; }

 private:
  // Empty while a block is set; setVisible clears it then, so a stale value can't come back when
  // the block is removed.
  std::optional<bool> visible_;
  bool searchable_ = false;
  std::int32_t DunlinTabType_ = 0;
  VLSettingTabID tabID_ = 0;
  std::string tabTitle_;
  std::int64_t priority_ = 0;
  std::int64_t implementedBy_ = 0;
  std::int64_t trail_ = 0;
  std::shared_ptr<NSImage> normalIcon_;
  std::shared_ptr<NSImage> selectedIcon_;
  VisibleBlock isVisibleBlock_;
};
