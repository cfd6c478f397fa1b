/*
 * Brings the General data model up to date whenever the page appears and acts on the deep link
 * that led to it. The values come from class methods of the tab, so they are refreshed even when
 * no tab is attached; starting and stopping the router observation needs the tab object itself.
 * Observation starts before the refresh, and both disappearing and cleaning up end it.
 */
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralViewController.h"

#include <string>

#include "Base/VLSettingHelper.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Curlew/VUIClientMgr.h"
#include "Dunlin/Environment.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLScrollSettingToDeeplinkView.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"

namespace {
constexpr int kGeneralPageID = 9;
constexpr std::uint32_t kEventVersionList = 7;

// Null when the page has no tab or a tab of another class, so callers test the result before using
// it.
std::shared_ptr<VLSettingGeneralTab> generalTab(const VLSettingItemViewController& page) {
  return std::dynamic_pointer_cast<VLSettingGeneralTab>(page.tab());
}
}  // namespace

void VLSettingGeneralViewController::viewDidAppear() {
  VLSettingPanelPage::viewDidAppear();
  if (auto tab = generalTab(*this)) tab->startObserve();
  VLSettingActivateDataModel(CGeneralSettingDataModel::GetInstance());
  VLSettingGeneralTab::updateAppearanceStatus();
  VLSettingGeneralTab::updateColorThemeStatus();
  VLSettingGeneralTab::updateEmojiToneSetting();
  VLSettingGeneralTab::updateVeltOrchardSetting();
  VLSettingGeneralTab::updateVeltAppsSetting();
  VLSettingGeneralTab::updateVeltAssistantsStatus();
  CHiveChatSettingDataModel::GetInstance()->chatAvailable.Set(VLSTChatHelper::IMEnabled() && VLSettingHelper::isLogin(),
                                                              false);
  // Comes last, so that what the link sets or scrolls to is applied on top of the refreshed model.
  navigateToDeeplink();
}

void VLSettingGeneralViewController::viewWillDisappear() {
  VLSettingPanelPage::viewWillDisappear();
  if (auto tab = generalTab(*this)) tab->stopObserve();
}

void VLSettingGeneralViewController::cleanUp() {
  // Stops here as well, for a cleanUp that no viewWillDisappear came before.
  if (auto tab = generalTab(*this)) tab->stopObserve();
  VLSettingPanelPage::cleanUp();
}

void VLSettingGeneralViewController::navigateToDeeplink() {
  const std::string& link = deeplinkID();
  if (link.empty()) {
    VLScrollSettingPageToTop(kGeneralPageID);
  } else if (link == "assistant") {
    VLScrollSettingToDeeplinkView(VLSettingDeeplinkTargetAssistant, &vui::highlightBackground);
  } else if (link == "versionNumbers") {
    // The flag is set before the event goes out, so a handler that reads the model already finds
    // it set. Without an engine the flag still changes.
    CGeneralSettingDataModel::GetInstance()->versionNumbersShown.Set(true, true);
    if (auto* engine = VUIClientMgr::getInstance()) engine->NotifyEvent(kEventVersionList);
  }
}

void VLSettingGeneralViewController::effectiveAppearanceDidChange() { VLSettingGeneralTab::updateColorThemeStatus(); }
