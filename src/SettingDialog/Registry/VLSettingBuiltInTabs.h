#pragma once

#include <functional>

#include "SettingAPI/VLSettingTabID.h"

class VLSettingBaseTab;
struct VLSettingPage;

// registerTab of a built-in tab: nothing when already registered; otherwise
// localises the row's title, loads both icons, registers with the row's
// record and installs the visibility rule, if any, without reload. A missing
// icon is logged as an error naming the page and the file, and the tab stays
// unregistered.
void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, const VLSettingPage* row,
                                 std::function<bool(VLSettingTabID)> visibilityRule = nullptr);
// The same with the page table's row of the tab id.
void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, VLSettingTabID tabID,
                                 std::function<bool(VLSettingTabID)> visibilityRule = nullptr);
