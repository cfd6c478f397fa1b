#include "Starling/VLHMenu.h"

#include <mutex>

namespace {
std::mutex gShownMutex;
std::weak_ptr<VLHMenu> gShown;
}  // namespace

void VLHMenu::noteShown(std::weak_ptr<VLHMenu> menu) {
  std::lock_guard lock(gShownMutex);
  gShown = std::move(menu);
}

std::shared_ptr<VLHMenu> VLHMenu::shownMenuForTesting() {
  std::shared_ptr<VLHMenu> menu;
  {
    std::lock_guard lock(gShownMutex);
    menu = gShown.lock();
  }
  return menu && menu->isShown() ? menu : nullptr;
}
