/*
 * Decides whether switching the colour theme is locked, asking the conference in a stand-alone
 * meeting and the account's profile otherwise.
 */
#include "Theme/VLSTThemeHelper.h"

#include "App/IPTAccountService.h"
#include "App/VQApplication.h"
#include "Egret/IBskConfContext.h"
#include "Egret/VLConfHelper.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "Starling/VLRouterCenter.h"

bool VLSTThemeHelper::disableSwitchColorTheme() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    return !context || context->IsSwitchThemeDisabled() != 0;
  }
  auto service = accountService();
  // Checked before the account lookup because accountProfile needs this service; without it,
  // switching stays allowed.
  if (isServiceInterfaceMissing(service)) return false;
  auto account = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>();
  auto* profile = account ? account->accountProfile(service) : nullptr;
  return profile && profile->IsSwitchThemeDisabled() != 0;
}
