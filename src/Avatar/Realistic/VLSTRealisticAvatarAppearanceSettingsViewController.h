#pragma once

#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingItem.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsPanelView.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase.h"

struct VLSTRealisticAvatarAppearanceSettingsViewControllerTraits {
  using Row = VLSTRealisticAvatarAppearanceSettingItem;
  using PanelView = VLSTRealisticAvatarAppearanceSettingsPanelView;
};

extern template class VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarAppearanceSettingsViewControllerTraits>;

// The main process's appearance panel content.
class VLSTRealisticAvatarAppearanceSettingsViewController
    : public VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarAppearanceSettingsViewControllerTraits> {};
