#pragma once

#include <memory>

#include "App/CPTServicePtr.h"
#include "SettingDialog/TabProtocols/IVLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class IPTAccountService;
class IPTAccountProfile;

// Interface 5 of the account service, the signed-in account's profile; none
// when the service is absent.
IPTAccountProfile* GetAccountProfile(const CPTServicePtr<IPTAccountService>& accountService);

class VLSettingAccountTab : public VLSettingPageTab<VLSettingAccountViewController>, public IVLSettingAccountTab {
 public:
  static std::shared_ptr<VLSettingAccountTab> shared();
  static void load();

  void registerTab() override;
  // Asks the main application to refresh the signed-in sessions; the list
  // arrives later as "PT_EVENT_ON_USERDEVICELIST_UPDATE".
  void refreshNewDeviceList() override;
  IPTAccountProfile* accountProfile(const CPTServicePtr<IPTAccountService>& accountService) override {
    return GetAccountProfile(accountService);
  }
};
