#include "VeltSettingEntry.h"

#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingModule.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "SettingDialog/VLSettingTabRegisterCenter.h"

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

const char* describe(const char* what) {
  static std::string text;
  std::string topic = what ? what : "";
  nlohmann::json out;
  if (topic == "tabs")
    out = describeTabs();
  else if (topic == "tree") {
    auto window = VLSettingMgr::shared()->isWindowLoaded() ? VLSettingMgr::shared()->window() : nullptr;
    out = window && window->contentView() ? window->contentView()->describeTree() : std::string();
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
