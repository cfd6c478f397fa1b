/*
 * Turns a row of the page table into a registered tab, in the order look-up, title, icons,
 * registration, visibility rule.
 */
#include "SettingDialog/VLSettingBuiltInTabs.h"

#include "SettingDialog/VLSettingBaseTab.h"
#include "SettingDialog/VLSettingPageTable.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLUtil.h"

void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, VLSettingTabID tabID,
                                 std::function<bool(VLSettingTabID)> visibilityRule) {
  if (tab.isRegistered()) return;
  auto* row = VLSettingPageWithTabID(tabID);
  // An ID without a row, or a row that is not built in, leaves the tab unregistered.
  if (!row || !row->isBuiltIn()) return;
  auto title = localizedString(row->title);
  auto normal = resourceSvgImage(row->normalIcon);
  auto selected = resourceSvgImage(row->selectedIcon);
  if (!tab.registerWithTabID(row->tabID, title, row->priority, row->recordTabType(), row->searchable,
                             row->implementedBy, normal, selected))
    return;
  // Reached only when registration succeeded, so a refused tab gets no rule.
  if (visibilityRule) tab.setVisible(std::nullopt, std::move(visibilityRule), false);
}
