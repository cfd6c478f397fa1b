/*
 * Registers a built-in tab from its page-table row: the row is checked, its icons loaded, its
 * values handed to the tab and the visibility rule added last. A failure at any step before the
 * rule ends the attempt.
 */
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"

#include "Base/VLSettingLog.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLUtil.h"

namespace {
// Said out loud: a page whose icon is missing would otherwise just not show.
std::shared_ptr<NSImage> pageIcon(const VLSettingPage& row, const char* name) {
  auto image = name ? resourceSvgImage(name) : nullptr;
  if (!image)
    VLSettingLog("[VLSettingRegisterBuiltInTab] error: page %s is missing its image %s.svg; its tab is not registered",
                 row.name, name ? name : "(none)");
  return image;
}
}  // namespace

void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, const VLSettingPage* row,
                                 std::function<bool(VLSettingTabID)> visibilityRule) {
  if (tab.isRegistered()) return;
  if (!row || !row->isBuiltIn()) {
    VLSettingLog("[VLSettingRegisterBuiltInTab] error: a tab without a built-in row of the page table");
    return;
  }
  auto normal = pageIcon(*row, row->normalIcon);
  // Both icons are loaded before either is tested, so a page lacking both logs two errors, one for
  // each file.
  auto selected = pageIcon(*row, row->selectedIcon);
  if (!normal || !selected) return;
  if (!tab.registerWithTabID(row->tabID, localizedString(row->title), row->priority, row->recordTabType(),
                             row->searchable, row->implementedBy, normal, selected))
    return;
  // Comes after registration because setVisible stores the rule in the record, which
  // registerWithTabID has just made; without a record the rule would be dropped.
  if (visibilityRule) tab.setVisible(std::nullopt, std::move(visibilityRule), false);
}

void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, VLSettingTabID tabID,
                                 std::function<bool(VLSettingTabID)> visibilityRule) {
  VLSettingRegisterBuiltInTab(tab, VLSettingPageWithTabID(tabID), std::move(visibilityRule));
}
