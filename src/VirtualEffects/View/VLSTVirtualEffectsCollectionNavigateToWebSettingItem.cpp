#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSWebAgentAPI.h"

bool VLSTVirtualEffectsCollectionNavigateToWebSettingItem::requestWebSettings() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* web = app ? app->ipsWebAgentAPI() : nullptr;
  if (!web) return false;
  web->OpenWebPage(kWebSettingsPage);
  return true;
}
