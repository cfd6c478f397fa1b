#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAAppearanceSettingsViewController.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelWindow.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsWindowControllerBase.h"

struct VLRAAppearanceSettingsWindowControllerTraits {
  using Content = VLRAAppearanceSettingsViewController;
  using Panel = VLRAAppearanceSettingsPanelWindow;
};

extern template class VLRAAppearanceSettingsWindowControllerBase<VLRAAppearanceSettingsWindowControllerTraits>;

// The meeting process's camera appearance panel.
class VLRAAppearanceSettingsWindowController
    : public VLRAAppearanceSettingsWindowControllerBase<VLRAAppearanceSettingsWindowControllerTraits> {
 public:
  // init: the panel made, its content loaded and its width fixed; nil when
  // the panel cannot be made.
  static std::shared_ptr<VLRAAppearanceSettingsWindowController> init();
};
