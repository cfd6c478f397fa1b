#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAAppearanceSettingsPanelWindow.h"

// The main process's panel window: the same window.
class VLSTRealisticAvatarAppearanceSettingsPanelWindow : public VLRAAppearanceSettingsPanelWindow {
 public:
  using VLRAAppearanceSettingsPanelWindow::VLRAAppearanceSettingsPanelWindow;
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsPanelWindow> initWithContentRect(NSRect contentRect) {
    return made<VLSTRealisticAvatarAppearanceSettingsPanelWindow>(contentRect);
  }
};
