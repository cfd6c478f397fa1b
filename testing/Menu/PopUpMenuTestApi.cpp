/*
 * Wraps one shown VLHMenu and drives it through its testing hooks, turning each hook's failure
 * into a refusal that names the title or path asked for.
 */
#include "testing/Menu/PopUpMenuTestApi.h"

namespace velt_testing {

PopUpMenuTestApi::PopUpMenuTestApi(std::shared_ptr<VLHMenu> menu) : menu_(std::move(menu)) {}

std::optional<PopUpMenuTestApi> PopUpMenuTestApi::shown() {
  auto menu = VLHMenu::topShownMenuForTesting();
  if (!menu) return std::nullopt;
  return PopUpMenuTestApi(std::move(menu));
}

Result<> PopUpMenuTestApi::choose(const std::string& title) {
  if (!menu_->chooseItemForTesting(title)) return Result<>::refused("no enabled entry \"" + title + "\"");
  return Result<>::done();
}

Result<> PopUpMenuTestApi::chooseAtPath(const std::vector<std::string>& path) {
  if (!menu_->chooseItemAtPathForTesting(path)) {
    std::string joined;
    // The slash goes in only once joined holds text, so {"View", "Zoom"} is reported as
    // "View/Zoom".
    for (const auto& title : path) joined += (joined.empty() ? "" : "/") + title;
    return Result<>::refused("no row " + joined + " in the open menu");
  }
  return Result<>::done();
}

std::vector<PopUpMenuTestApi::Item> PopUpMenuTestApi::items() const {
  std::vector<Item> items;
  // An entry is reported enabled only if it is both enabled and selectable; an enabled title that
  // cannot be selected reads as false.
  for (const auto& item : menu_->items())
    if (!item->isSeparator()) items.push_back({item->title(), item->enable() && item->canSelect()});
  return items;
}

}  // namespace velt_testing
