/*
 * Asks the account service pointer for interface 5 and returns the answer unchanged.
 */
#include "SettingAPI/GetAccountProfile.h"

#include "App/IPTAccountService.h"

IPTAccountProfile* GetAccountProfile(const CPTServicePtr<IPTAccountService>& accountService) {
  return accountService.QueryInterface<IPTAccountProfile>(5);
}
