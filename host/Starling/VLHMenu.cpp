/*
 * Tracks popped-up menus in a mutex-guarded list of weak references, and lets a test choose an
 * item by its path of titles. The list keeps no menu alive, and lookups skip closed or released
 * ones.
 */
#include "Starling/VLHMenu.h"

#include <mutex>

#include "Starling/VLUtil.h"

namespace {
struct ShownMenus {
  std::mutex mutex;
  std::vector<std::weak_ptr<VLHMenu>> menus;  // in popup order
};
ShownMenus& shownMenus() {
  // Never deleted, so the list stays usable while other statics are destroyed at exit.
  static auto* menus = new ShownMenus();
  return *menus;
}
}  // namespace

void VLHMenu::noteShownForTesting(const std::shared_ptr<VLHMenu>& menu) {
  auto& s = shownMenus();
  std::lock_guard lock(s.mutex);
  // Dropping the menu's own earlier entry moves it to the end when it pops up again.
  std::erase_if(s.menus, [&](const std::weak_ptr<VLHMenu>& m) {
    auto held = m.lock();
    return !held || held == menu || !held->shown();
  });
  s.menus.push_back(menu);
}

std::shared_ptr<VLHMenu> VLHMenu::topShownMenuForTesting() {
  auto& s = shownMenus();
  std::lock_guard lock(s.mutex);
  for (auto it = s.menus.rbegin(); it != s.menus.rend(); ++it)
    if (auto menu = it->lock(); menu && menu->shown()) return menu;
  return nullptr;
}

void VLHMenu::resetShownMenusForTesting() {
  auto& s = shownMenus();
  std::lock_guard lock(s.mutex);
  s.menus.clear();
}

bool VLHMenu::chooseItemAtPathForTesting(const std::vector<std::string>& path) {
  if (!shown_ || path.empty()) return false;
  const std::vector<std::shared_ptr<VLHMenuItem>>* level = &items_;
  std::shared_ptr<VLHMenuItem> chosen;
  for (const auto& title : path) {
    chosen.reset();
    for (const auto& item : *level)
      if (!item->isSeparator() && (item->title() == title || item->title() == localizedString(title))) {
        chosen = item;
        break;
      }
    if (!chosen) return false;
    level = &chosen->subItems();
  }
  if (!chosen->enable() || !chosen->subItems().empty()) return false;
  // The delegate hears of the close before the action runs; chosen keeps the item alive even if
  // the delegate replaces the menu's items.
  close();
  chosen->perform();
  return true;
}
