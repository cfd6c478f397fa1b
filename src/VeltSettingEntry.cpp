#include "VeltSettingEntry.h"

#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Curlew/SettingPanelSearch.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingModule.h"
#include "SettingDialog/VLSettingSearchViewController.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "SettingDialog/VLSettingTabRegisterCenter.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLTrackingScrollView.h"

namespace {
void initModule() { VLSettingModule::initModule(); }
void startUp() { VLSettingMgr::shared()->startUp(); }
void showWithTabID(long tabID) { VLSettingMgr::shared()->showWithTabID(tabID); }
void close() { VLSettingMgr::shared()->close(); }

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

const char* describe(const char* what) {
  static std::string text;
  std::string topic = what ? what : "";
  nlohmann::json out;
  if (topic == "tabs")
    out = describeTabs();
  else if (topic == "tree") {
    auto window = VLSettingMgr::shared()->isWindowLoaded() ? VLSettingMgr::shared()->window() : nullptr;
    out = window && window->contentView() ? window->contentView()->describeTree() : std::string();
  } else if (topic == "search") {
    out = describeSearch();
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

const VeltSettingEntryPoints kEntryPoints = {2, initModule, startUp, describe, showWithTabID, close};
}  // namespace

extern "C" const VeltSettingEntryPoints* VeltSettingGetEntryPoints() { return &kEntryPoints; }
