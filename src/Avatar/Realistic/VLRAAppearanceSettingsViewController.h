#pragma once

#include "Avatar/Realistic/VLRAAppearanceSettingItem.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelView.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase.h"

struct VLRAAppearanceSettingsViewControllerTraits {
  using Row = VLRAAppearanceSettingItem;
  using PanelView = VLRAAppearanceSettingsPanelView;
};

extern template class VLRAAppearanceSettingsViewControllerBase<VLRAAppearanceSettingsViewControllerTraits>;

// The meeting process's appearance panel content.
class VLRAAppearanceSettingsViewController
    : public VLRAAppearanceSettingsViewControllerBase<VLRAAppearanceSettingsViewControllerTraits> {};
