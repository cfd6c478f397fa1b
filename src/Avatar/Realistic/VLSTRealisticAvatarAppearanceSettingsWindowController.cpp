#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsWindowController.h"

template class VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarAppearanceSettingsWindowControllerTraits>;

std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsWindowController> VLSTRealisticAvatarAppearanceSettingsWindowController::init() {
  auto controller = std::make_shared<VLSTRealisticAvatarAppearanceSettingsWindowController>();
  return controller->setUp() ? controller : nullptr;
}
