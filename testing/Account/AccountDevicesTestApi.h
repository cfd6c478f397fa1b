#pragma once

// The My Account page's lists as their user works them: the sessions
// list's cards and the older chat-device list, the encryption entrance and
// the sign-out confirmation. Rows are asked for with make-if-necessary: a
// table makes only the rows that show, and the lists read whole.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceCellView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "testing/Account/AccountRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class AccountDevicesTestApi {
 public:
  using Page = VLSettingAccountViewController;

  using Sessions = AccountSessions;
  using Older = AccountOlder;
  using Entrance = AccountEntrance;
  using Confirmation = AccountConfirmation;

  explicit AccountDevicesTestApi(Page& page) : page_(&page) {}

  std::shared_ptr<VLSWhereSignCellView> card(std::int64_t row) const;
  std::shared_ptr<VLSettingAccountDeviceCellView> olderRow(std::int64_t row) const;

  // nullopt while the list is not shown.
  std::optional<Sessions> sessions() const;
  // nullopt while the older list's sign-out-of-all button is not shown.
  std::optional<Older> older() const;
  // nullopt while the page shows no encryption entrance of its own.
  std::optional<Entrance> entrance() const;
  // The sign-out confirmation, nullopt while none is open.
  static std::optional<Confirmation> confirmation();

  // The lists' control names: signOutButton (a card's, by row),
  // signOutAllButton, refreshIconButton, encryptButton (the list's in the
  // sessions mode, else the page's), btnSignOutAll, refreshButton and
  // actionButton (an older row's).
  static bool isControl(const std::string& name);
  // The user clicks one; refused when it is not shown, hidden or disabled.
  Result<> click(const std::string& name, std::int64_t row = -1);
  // The keyboard moves into the sessions list, as a tab into it does: the row
  // it lands on.
  Result<std::int64_t> focus();
  // The user presses a button of the confirmation; nullopt while none is open.
  static std::optional<Result<>> answerConfirmation(const std::string& title);

 private:
  std::int64_t focusedRow() const;
  Page* page_;
};

}  // namespace velt_testing
