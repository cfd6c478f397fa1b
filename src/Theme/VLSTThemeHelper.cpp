#include "Theme/VLSTThemeHelper.h"

#include "App/IPTAccountService.h"
#include "App/VQApplication.h"
#include "Egret/IBskConfContext.h"
#include "Egret/VLConfHelper.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"

bool VLSTThemeHelper::disableSwitchColorTheme() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    return !context || context->IsSwitchThemeDisabled() != 0;
  }
  auto service = accountService();
  if (isServiceInterfaceMissing(service)) return false;
  auto* profile = GetAccountProfile(service);
  return profile && profile->IsSwitchThemeDisabled() != 0;
}
