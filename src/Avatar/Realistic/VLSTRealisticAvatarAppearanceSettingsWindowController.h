#pragma once

#include <memory>

#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsPanelWindow.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsWindowControllerBase.h"

struct VLSTRealisticAvatarAppearanceSettingsWindowControllerTraits {
  using Content = VLSTRealisticAvatarAppearanceSettingsViewController;
  using Panel = VLSTRealisticAvatarAppearanceSettingsPanelWindow;
};

extern template class VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarAppearanceSettingsWindowControllerTraits>;

// The main process's camera appearance panel.
class VLSTRealisticAvatarAppearanceSettingsWindowController
    : public VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarAppearanceSettingsWindowControllerTraits> {
 public:
  // init: the panel made, its content loaded and its width fixed; nil when
  // the panel cannot be made.
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsWindowController> init();
};
