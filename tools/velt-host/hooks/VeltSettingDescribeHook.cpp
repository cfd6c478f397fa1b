#include "VeltSettingDescribeHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Curlew/SettingPanelSearch.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "App/IVLPTUIMgr.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "App/VQApplication.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "Osprey/VLPTTheme.h"
#include "Starling/NSImage+VLDarkImage.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLPigment.h"
#include "Starling/VLTheme.h"
#include "Starling/VLTrackingScrollView.h"
#include "Theme/VLMTButtonIcons.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTNavigationTheme.h"
#include "Theme/VLMTPopoutTheme.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLMTTitlebarTheme.h"
#include "Theme/VLMTToolbarButtonIds.h"
#include "Theme/VLMTToolbarTheme.h"
#include "Theme/VLSTThemeHelper.h"
#include "Theme/VLThemeMgr.h"
#include "Starling/VLUnsharablePanel.h"

namespace {

// The encryption manager's state: ids and store records, never secrets.
nlohmann::json describeEncryption() {
  auto mgr = VLEncryptIdentifyMgr::shared();
  auto store = nlohmann::json::object();
  for (const auto& [id, data] : mgr->reqDic())
    store[id] = {{"seqno", data->seqno()}, {"deviceIds", data->deviceIds()}, {"isInSetting", data->isInSetting()}};
  auto ids = nlohmann::json::object();
  auto add = [&](const char* name, const std::string& id) {
    if (!id.empty()) ids[name] = id;
  };
  add("firstReqId", mgr->firstReqId());
  add("changeReqId", mgr->changeReqId());
  add("approveReqId", mgr->approveReqId());
  add("revokeReqId", mgr->revokeReqId());
  add("activityRevokeReqId", mgr->activityRevokeReqId());
  add("activityReqId", mgr->activityReqId());
  add("reviewForKeyReqId", mgr->reviewForKeyReqId());
  add("badSeqnoReqId", mgr->badSeqnoReqId());
  add("viewDevicesReqId", mgr->viewDevicesReqId());
  add("canDecryptReqId", mgr->canDecryptReqId());
  return {{"bundleLoadStatus", mgr->bundleLoadStatus()},
          {"isIniting", mgr->isIniting()},
          {"isInitSuccess", mgr->isInitSuccess()},
          {"shouldInitAfterDownload", mgr->shouldInitAfterDownload()},
          {"initReason", mgr->initReason()},
          {"initFlag", mgr->initFlag()},
          {"hasSink", mgr->serviceSink() != nullptr},
          {"voicemail", mgr->isVoicemailEncryptionEnable()},
          {"requestIds", ids},
          {"store", store}};
}

// The encryption windows: shown or not, on which host, with which type.
nlohmann::json describeEncryptionWindows() {
  auto mgr = VLEncryptIdentifyMgr::shared();
  auto detail = mgr->windowCtrl();
  auto setting = mgr->settingEncryptWindowCtrl();
  auto escrow = mgr->hasEscrowServiceMgr() ? mgr->escrowServiceMgr()->windowCtrl() : nullptr;
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  auto responsible = ui ? ui->responsibleWindow() : nullptr;
  auto hostName = [&](const std::shared_ptr<NSWindow>& host) -> std::string {
    if (!host) return "";
    if (host == responsible) return "main application";
    if (escrow && host == escrow->window()) return "escrow window";
    if (host == detail->window()) return "encryption window";
    if (setting && host == setting->window()) return "My Account's encryption window";
    return host->title().empty() ? "another window" : host->title();
  };
  auto entry = [&](const std::shared_ptr<VLEncryptBaseWindowCtrl>& w) -> nlohmann::json {
    if (!w) return nullptr;
    return {{"shown", w->isShown()}, {"type", w->currentType()}, {"host", hostName(w->window()->hostWindow())}};
  };
  nlohmann::json out = {{"detail", entry(detail)}, {"setting", entry(setting)}, {"escrow", entry(escrow)}};
  if (escrow && escrow->promptData()) out["escrow"]["command"] = escrow->promptData()->commandType();
  return out;
}

// The side bar's rows (tab ids), the selected row and the row under the
// hover mark (-1 for none).
nlohmann::json describeSideBar() {
  auto mgr = VLSettingMgr::shared();
  if (!mgr->isWindowLoadedAndVisible()) return nullptr;
  auto rows = nlohmann::json::array();
  for (const auto& page : mgr->settingItems()) rows.push_back(page->tabID());
  auto table = mgr->leftTableView();
  auto hovered = table->latestHoveredRowView();
  return {{"rows", rows},
          {"selectedRow", table->selectedRow()},
          {"hoveredRow", hovered ? table->rowForView(hovered.get()) : -1}};
}

nlohmann::json describeTabs() {
  auto tabs = nlohmann::json::array();
  VLSettingTabRegisterCenter::shared()->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    auto info = tab->info();
    if (!info) return;
    auto visible = info->visible();
    tabs.push_back({{"tabID", info->tabID()},
                    {"title", info->tabTitle()},
                    {"priority", info->priority()},
                    {"visible", visible ? nlohmann::json(*visible) : nlohmann::json()},
                    {"hasPage", tab->item() != nullptr}});
  });
  return tabs;
}

// The search field, whether the side bar gave way, and what the search page shows.
nlohmann::json describeSearch() {
  auto mgr = VLSettingMgr::shared();
  if (!mgr->isWindowLoaded() || !mgr->searchField()) return nullptr;
  auto page = mgr->searchViewController();
  auto panel = page ? page->searchPanel() : nullptr;
  auto results = nlohmann::json::array();
  if (page && !page->hidden() && panel)
    for (const auto& r : panel->results())
      results.push_back({{"kind", r.kind}, {"title", r.title}, {"itemId", r.itemId}, {"advanced", r.advanced}});
  return {{"text", mgr->searchField()->text()},
          {"sideBarHidden", mgr->leftScrollView()->isHidden()},
          {"pageShown", page && !page->hidden()},
          {"focusResultItemId", page ? page->focusResultItemId() : std::string()},
          {"results", results}};
}

std::string describePigment(const std::shared_ptr<VLPigment>& pigment) {
  return pigment ? pigment->description() : "none";
}

std::string describeImage(const std::shared_ptr<NSImage>& image) {
  if (!image) return "none";
  if (auto dark = std::dynamic_pointer_cast<VLDarkImageRendition>(image)) return "dark " + dark->source()->name();
  return image->name();
}

// The selection, the display theme's main values and what the other theme
// holders and the application show.
nlohmann::json describeTheme() {
  auto mgr = VLThemeMgr::shared();
  auto display = VLMTTheme::display();
  auto toolbar = display->toolbarTheme();
  nlohmann::json audioFace = nullptr;
  if (toolbar)
    if (auto it = toolbar->itemPigments().find(VLMTToolbarButtonPigmentIdAudio); it != toolbar->itemPigments().end())
      if (const auto& icons = it->second->buttonIcons())
        if (auto face = icons->find(VLMTToolbarButtonIconIdAudioUnmuteVoip); face != icons->end() && face->second)
          audioFace = describeImage(face->second->icon());
  auto kit = VQApplication::vlTheme();
  auto appearance = NSApplication::shared().appearance();
  return {{"selectedName", mgr->selectedThemeName()},
          {"selectedStringName", mgr->selectedThemeStringName()},
          {"switchDisabled", VLSTThemeHelper::disableSwitchColorTheme()},
          {"name", display->name()},
          {"locked", display->lockTheme()},
          {"videoFrame", describePigment(display->videoFrame())},
          {"titlebar", describePigment(display->titlebarTheme()->titlebar())},
          {"navigationSelected", describePigment(display->navigation()->selectedItem())},
          {"popoutBanner", describePigment(display->popout() ? display->popout()->banner() : nullptr)},
          {"toolbarFader", describePigment(toolbar ? toolbar->fader() : nullptr)},
          {"toolbarBackground", describePigment(toolbar ? toolbar->background() : nullptr)},
          {"toolbarIconColor", toolbar && toolbar->iconColor() ? toolbar->iconColor()->description() : "none"},
          {"audioFace", audioFace},
          {"mainAppHeader", describePigment(VLPTTheme::display()->headerPigment())},
          {"kitTheme", kit ? nlohmann::json(kit->name()) : nlohmann::json()},
          {"userAppearance", VQApplication::userAppearance()},
          {"appearance", appearance ? appearance->name() : "system"}};
}

}  // namespace

const char* VeltSettingDescribe(const char* what) {
  static std::string text;
  std::string topic = what ? what : "";
  nlohmann::json out;
  if (topic == "tabs")
    out = describeTabs();
  else if (topic == "tree") {
    auto window = VLSettingMgr::shared()->isWindowLoaded() ? VLSettingMgr::shared()->window() : nullptr;
    // The My Account page records constraints only: frames come from the evaluator.
    auto account = VLSettingAccountTab::shared()->settingItem();
    if (account && account->isViewLoaded() && account->view()->window()) vl_layoutConstraints(account->view());
    std::string tree = window && window->contentView() ? window->contentView()->describeTree() : std::string();
    // The alert view sits in a slot window of its own, over the content.
    if (auto alert = VLSettingMgr::shared()->alertView()) tree += "alert view:\n" + alert->describeTree();
    out = tree;
  } else if (topic == "sidebar") {
    out = describeSideBar();
  } else if (topic == "search") {
    out = describeSearch();
  } else if (topic == "theme") {
    out = describeTheme();
  } else if (topic == "recording") {
    out = {{"transcoderSuite", VLRecordingTranscoderSuiteName()},
           {"keepTempFiles", VLIsSaveAllRecordTemporalFilesEnabled()}};
  } else if (topic == "e2ee") {
    out = describeEncryption();
  } else if (topic == "e2ee-windows") {
    out = describeEncryptionWindows();
  } else if (topic == "window") {
    auto mgr = VLSettingMgr::shared();
    auto selected = mgr->isWindowLoadedAndVisible() ? mgr->selectedItem() : nullptr;
    out = {{"languageExtraWidth", mgr->languageExtraWidth()},
           {"loadedAndVisible", mgr->isWindowLoadedAndVisible()},
           {"selectedTabID", selected ? selected->tabID() : 0}};
  }
  text = out.dump();
  return text.c_str();
}
