/*
 * Builds a tab's record and answers whether the tab shows. Visibility has two sources, a stored
 * value and a block, and setVisible keeps at most one of them in force. The record also passes
 * search on or off to the search interface, keyed by its declarative tab type.
 */
#include "SettingAPI/VLSettingTabInfo.h"

#include "Base/VLSettingHelper.h"
#include "Curlew/CSettingSearchDataInterface.h"

std::shared_ptr<VLSettingTabInfo> VLSettingTabInfo::tabInfoWithTabID(VLSettingTabID tabID, std::string title,
                                                                     std::int64_t priority, std::int32_t DunlinTabType,
                                                                     bool searchable, std::int64_t implementedBy,
                                                                     std::shared_ptr<NSImage> normalIcon,
                                                                     std::shared_ptr<NSImage> selectedIcon) {
  auto info = std::make_shared<VLSettingTabInfo>();
  info->tabID_ = tabID;
  info->tabTitle_ = std::move(title);
  info->priority_ = priority;
  info->DunlinTabType_ = DunlinTabType;
  info->searchable_ = searchable;
  info->implementedBy_ = implementedBy;
  info->normalIcon_ = std::move(normalIcon);
  info->selectedIcon_ = std::move(selectedIcon);
  // A new tab shows until setVisible says otherwise.
  info->visible_ = true;
  return info;
}

std::optional<bool> VLSettingTabInfo::visible() const {
  // The block is asked on each call, so the answer can change without another setVisible.
  if (isVisibleBlock_) return isVisibleBlock_(tabID_);
  return visible_;
}

void VLSettingTabInfo::setVisible(std::optional<bool> visible, VisibleBlock isVisibleBlock) {
  if (isVisibleBlock) {
    isVisibleBlock_ = std::move(isVisibleBlock);
    visible_.reset();
  } else {
    isVisibleBlock_ = nullptr;
    // With neither a value nor a block given, visible() answers nil from here on.
    visible_ = visible;
  }
}

void VLSettingTabInfo::toggleVUITabSearchable(bool on, CSettingSearchDataInterface* searchInterface) {
  // Only a searchable tab whose implementedBy is 0 reaches the interface.
  if (!searchInterface || implementedBy_ != 0 || !searchable_) return;
  searchInterface->SetTabSearchable(DunlinTabType_, on);
}

void VLSettingTabInfo::toggleVUITabSearchable(bool on) {
  if (auto* searchInterface = VLSettingHelper::searchInterface()) toggleVUITabSearchable(on, searchInterface);
}
