#pragma once

#include "Avatar/Realistic/VLRAAppearanceSettingsPanelView.h"

// The main process's panel view: the same view.
class VLSTRealisticAvatarAppearanceSettingsPanelView : public VLRAAppearanceSettingsPanelView {
 public:
  using VLRAAppearanceSettingsPanelView::VLRAAppearanceSettingsPanelView;
};
