/*
 * Compiles the meeting process's panel controller and creates it under shared ownership before
 * setUp, which takes weak references to it.
 */
#include "Avatar/Realistic/VLRAAppearanceSettingsWindowController.h"

template class VLRAAppearanceSettingsWindowControllerBase<VLRAAppearanceSettingsWindowControllerTraits>;

std::shared_ptr<VLRAAppearanceSettingsWindowController> VLRAAppearanceSettingsWindowController::init() {
  auto controller = std::make_shared<VLRAAppearanceSettingsWindowController>();
  return controller->setUp() ? controller : nullptr;
}
