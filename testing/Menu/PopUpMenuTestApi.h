#pragma once

// A pop-up menu of the kit on screen, whichever view opened it: its entries
// and the user's choice of one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Starling/VLHMenu.h"
#include "testing/Result.h"

namespace velt_testing {

class PopUpMenuTestApi {
 public:
  struct Item {
    std::string title;
    bool enabled = false;
  };

  explicit PopUpMenuTestApi(std::shared_ptr<VLHMenu> menu);
  // The menu popped up last that is still shown; nullopt when none is.
  static std::optional<PopUpMenuTestApi> shown();

  // The user picks the entry of that title, which closes the menu and runs
  // its action; refused for none, or a disabled one.
  Result<> choose(const std::string& title);
  // The user walks down a path of titles (or the keys they are localised
  // from) and chooses the last; refused when a title is not found, or the
  // last is disabled, a separator or a row with sub-items.
  Result<> chooseAtPath(const std::vector<std::string>& path);

  // The entries, separators left out.
  std::vector<Item> items() const;
  const std::shared_ptr<VLHMenu>& menu() const { return menu_; }

 private:
  std::shared_ptr<VLHMenu> menu_;
};

}  // namespace velt_testing
