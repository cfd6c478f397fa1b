#pragma once

// The profile menu the host opens at the user's avatar, as its user works
// it: rows by the names both hands use (a title, "-" for a separator, or
// "header", "status", "upgrade" for a row that shows a view), selection,
// sub-windows, keys on the header and the status row, the status message
// typed and committed; and what the menu, its header and the field show.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSView.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Starling/VLHMenu.h"
#include "testing/ProfileMenu/ProfileMenuRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class ProfileMenuTestApi {
 public:
  enum class Target { Header, Status };

  using Row = ProfileMenuRow;
  using Menu = ProfileMenuShown;
  using State = ProfileMenuState;

  explicit ProfileMenuTestApi(std::shared_ptr<VLProfileMenuController> controller)
      : controller_(std::move(controller)) {}
  // The controller the router hands the host; nullopt while none is registered.
  static std::optional<ProfileMenuTestApi> routed();

  // The host opens the menu at the avatar.
  void open(NSPoint at, long corner);
  void close();
  // The host's refresh of the open menu.
  void refresh();

  std::string rowName(const VLHMenuItem& item) const;
  std::vector<std::string> rowNames(const std::vector<std::shared_ptr<VLHMenuItem>>& items) const;
  std::vector<std::string> rows() const;
  std::shared_ptr<VLHMenuItem> row(const std::string& name) const;
  // The top row at `index`; nullptr past the end.
  std::shared_ptr<VLHMenuItem> rowAt(std::size_t index) const;

  void openSub(const std::shared_ptr<VLHMenuItem>& row);
  void closeSub();
  // The pointer or the keyboard selects the row.
  void select(const std::shared_ptr<VLHMenuItem>& row);
  void pressKey(Target target, std::uint16_t code);
  void setStatusEditable(bool on);
  void typeStatus(const std::string& text);
  // Editing of the status message ends.
  void endStatus();
  void clickEmail();
  void creditsUpdated();
  // The user walks down a path of titles in whichever menu is open.
  Result<> choose(const std::vector<std::string>& path);

  State state() const;
  const std::shared_ptr<VLProfileMenuController>& controller() const { return controller_; }

 private:
  std::vector<Row> rowsOf(VLHMenu& menu, const std::vector<std::shared_ptr<VLHMenuItem>>& items) const;
  std::shared_ptr<VLProfileMenuController> controller_;
};

}  // namespace velt_testing
