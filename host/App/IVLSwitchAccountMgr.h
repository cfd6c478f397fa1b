#pragma once

#include <memory>
#include <vector>

class VLHMenuItem;

// Router singleton of the host's account switcher.
class IVLSwitchAccountMgr {
 public:
  virtual ~IVLSwitchAccountMgr() = default;
  // YES hides switching account and signing out wherever they are offered.
  virtual bool shouldHideSwitchAccountAndSignOut() = 0;
  // The profile menu's switch-account row (YES) or sign-out row (NO); nil
  // when the host offers none.
  virtual std::shared_ptr<VLHMenuItem> generateSwitchAccountOrSignOutMenu(bool switchAccount) {
    (void)switchAccount;
    return nullptr;
  }
  // The rows of the account menu under the e-mail.
  virtual std::vector<std::shared_ptr<VLHMenuItem>> getMultipleAccountsSubMenu(bool forProfileMenu) {
    (void)forProfileMenu;
    return {};
  }
};
