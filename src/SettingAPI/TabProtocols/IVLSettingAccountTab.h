#pragma once

#include "App/CPTServicePtr.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IPTAccountProfile;
class IPTAccountService;

class IVLSettingAccountTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // Shows or clears the side-bar row's NEW badge; with reload the side bar
  // is rebuilt when the badge changed.
  virtual void updateTrail(bool reload) = 0;
  // Refreshes the page's user header, if there is a page.
  virtual void updateUserButton() = 0;
  // Asks the main application to refresh the signed-in sessions.
  virtual void refreshNewDeviceList() = 0;
  // The signed-in account's profile of the account service
  // (GetAccountProfile); nil when the service is absent.
  virtual IPTAccountProfile* accountProfile(const CPTServicePtr<IPTAccountService>& accountService) {
    (void)accountService;
    return nullptr;
  }
};
