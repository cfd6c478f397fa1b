#pragma once

#include <cstdint>
#include <functional>

#include "SettingDialog/VLSettingTabID.h"

class VLSettingBaseTab;

// registerTab of a built-in tab: nothing when already registered; otherwise
// localises the title, loads both icons, registers with the table's row and
// installs the visibility rule, if any, without reload. The record is the
// tab's row of the page table.
void VLSettingRegisterBuiltInTab(VLSettingBaseTab& tab, VLSettingTabID tabID,
                                 std::function<bool(VLSettingTabID)> visibilityRule = nullptr);
