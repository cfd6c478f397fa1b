/*
 * Decides whether the Recording page is offered and refreshes its model each time it is about to
 * appear.
 */
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingViewController.h"

#include "App/IPTVeltConfService.h"
#include "App/IVLPTHelper.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"
#include "Starling/VLRouterCenter.h"

bool VLSettingRecordingViewController::isVisible() {
  auto& router = VLRouterCenter::shared();
  // A missing store or an absent key 20 does not hide the page; the key must exist and be true.
  if (auto store = router.singletonForProtocol<IVeltSDKMemoryHelper>())
    if (store->isExistKey(20) && store->getBoolValueForKey(20)) return false;
  auto helper = router.singletonForProtocol<IVLPTHelper>();
  // Without the helper or the configuration the answer is hidden, not shown.
  if (!helper) return false;
  auto confService = helper->PTAppConfService();
  auto* config = confService.QueryInterface<IPTVeltConfConfig>(34);
  if (!config) return false;
  return !config->IsHideRecordingSetting();
}

void VLSettingRecordingViewController::viewWillAppear() {
  VLSettingPanelPage::viewWillAppear();
  setVUIViewLoaded(true);
  // With no tab of this type the panel still appears, just without a refresh.
  if (auto settingTab = std::dynamic_pointer_cast<VLSettingRecordingTab>(tab())) settingTab->update();
}
