// Tabs-hook operations of the profile menu for the simulated host: the host's
// opening at the avatar, the user's keys, selection and sub-windows, typing a
// status message, and the menu's state with the usage events since last asked.

#include <nlohmann/json.hpp>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "Plover/UnifyWebViewStore.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLButton.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingTabsHook.h"
#include "testing/Menu/PopUpMenuTestApi.h"

namespace {

std::size_t eventsPrinted = 0;

std::shared_ptr<VLProfileMenuController> controller() {
  return std::dynamic_pointer_cast<VLProfileMenuController>(
      VLRouterCenter::shared().singletonForProtocol<IVLProfileMenuController>());
}

nlohmann::json frame(const NSView& view) {
  auto f = view.frame();
  return {f.minX(), f.minY(), f.width(), f.height()};
}

std::string rowName(VLProfileMenuController& c, const VLHMenuItem& item) {
  if (item.isSeparator()) return "-";
  const auto& view = item.view();
  if (!view) return item.title();
  if (view == c.viewUserInfo()) return "header";
  if (c.statusMessageField()->isDescendantOf(view.get())) return "status";
  return "upgrade";
}

// Each row with what it shows, its sub-rows nested.
nlohmann::json rowsOf(VLProfileMenuController& c, VLHMenu& menu, const std::vector<std::shared_ptr<VLHMenuItem>>& items) {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& item : items) {
    auto badge = std::dynamic_pointer_cast<PVLTextBadge>(item->tailView());
    rows.push_back({{"row", rowName(c, *item)},
                    {"subtitle", item->subtitleText()},
                    {"tail", item->tailTitleText()},
                    {"image", item->image()},
                    {"tailImage", item->tailImage() ? item->tailImage()->name() : ""},
                    {"badge", badge ? badge->text() : ""},
                    {"minWidth", item->minWidth()},
                    {"enabled", item->enable()},
                    {"subItems", item->subItems().size()},
                    {"subOpen", menu.openSubWindowItem() == item},
                    {"rows", rowsOf(c, menu, item->subItems())}});
  }
  return rows;
}

nlohmann::json state(VLProfileMenuController& c) {
  auto menu = c.profileMenu();
  nlohmann::json rows = rowsOf(c, *menu, menu->items());
  auto accounts = c.switchAccountInfoMenu();
  nlohmann::json accountRows = accounts->shown() ? rowsOf(c, *accounts, accounts->items()) : nlohmann::json::array();
  auto field = c.statusMessageField();
  nlohmann::json events = nlohmann::json::array();
  auto tracked = VLClientV2EventTracker::trackedEventsForTesting();
  for (std::size_t i = eventsPrinted; i < tracked.size(); ++i)
    events.push_back({tracked[i].source, tracked[i].feature, tracked[i].eventType, tracked[i].eventName,
                      tracked[i].eventLocation.value_or(0)});
  eventsPrinted = tracked.size();
  return {{"shown", menu->shown()},
          {"corner", menu->anchorCorner()},
          {"rows", rows},
          {"accountMenu",
           {{"shown", accounts->shown()}, {"corner", accounts->anchorCorner()}, {"child", accounts->isChildWindow()},
            {"rows", accountRows}}},
          {"email", {{"text", c.txtUserEmail()->stringValue()}, {"expanded", c.isEmailExpand()}}},
          {"creditsPopups", UnifyWebViewStore::shared().openWindows().size()},
          {"header",
           {{"avatar", frame(*c.imgUser())},
            {"name", frame(*c.txtUserInfoName())},
            {"pronoun", c.txtUserPronoun()->isHidden() ? nlohmann::json() : frame(*c.txtUserPronoun())},
            {"email", frame(*c.txtUserEmail())},
            {"arrow", frame(*c.imgTailMark())},
            {"emailButton", frame(*c.emailClickButton())},
            {"height", c.viewUserInfo()->frame().height()},
            {"accessibility",
             {c.viewUserInfo()->accessibilityRoleDescription(), c.viewUserInfo()->accessibilityHelp()}}}},
          {"statusRowAccessibility",
           {c.statusMessageView()->accessibilityRoleDescription(), c.statusMessageView()->accessibilityLabel()}},
          {"field",
           {{"text", field->stringValue()},
            {"enabled", field->isEnabled()},
            {"editable", field->isEditable()},
            {"toolTip", field->toolTip()},
            {"accessibilityValue", field->accessibilityValue()}}},
          {"selectPrevious", menu->selectPreviousCount()},
          {"selectNext", menu->selectNextCount()},
          {"events", events}};
}

using Act = void (*)(VLProfileMenuController&, const NSJSONPayload&);

template <Act act>
nlohmann::json run(const nlohmann::json& request) {
  auto c = controller();
  if (!c) return {{"error", "no profile menu"}};
  act(*c, NSJSONPayload(request));
  return state(*c);
}

std::shared_ptr<VLHMenuItem> rowItem(VLProfileMenuController& c, const NSJSONPayload& p) {
  auto row = p.integer<std::size_t>("row").value_or(0);
  const auto& items = c.profileMenu()->items();
  return row < items.size() ? items[row] : nullptr;
}

const bool kProfileMenuOps =
    VeltSettingRegisterTabsOp("profile-menu", run<[](VLProfileMenuController&, const NSJSONPayload&) {}>) &&
    VeltSettingRegisterTabsOp("profile-menu-open", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                c.popupAtPosition({double(p.integer<long>("x").value_or(0)), double(p.integer<long>("y").value_or(0))}, nullptr,
                                                  p.integer<unsigned>("corner").value_or(2));
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-close", run<[](VLProfileMenuController& c, const NSJSONPayload&) {
                                c.close();
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-refresh", run<[](VLProfileMenuController& c, const NSJSONPayload&) {
                                c.reloadSubItemsAndTitle();
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-sub", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                if (p.string("action").value_or("") == "open")
                                  c.profileMenu()->showSubMenuWithItem(rowItem(c, p));
                                else
                                  c.profileMenu()->closeSubWindowForTesting();
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-select", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                c.profileMenu()->selectItemForTesting(rowItem(c, p), true);
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-key", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                auto key = NSEvent::keyDown(p.integer<std::uint16_t>("key").value_or(0));
                                if (p.string("target").value_or("") == "status")
                                  c.statusMessageField()->keyDown(key);
                                else
                                  c.viewUserInfo()->keyDown(key);
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-editable", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                c.setIsStatusMessageEditable(p.boolean("editable").value_or(false));
                              }>) &&
    VeltSettingRegisterTabsOp("status-type", run<[](VLProfileMenuController& c, const NSJSONPayload& p) {
                                c.statusMessageField()->typeTextForTesting(p.string("text").value_or(""));
                              }>) &&
    VeltSettingRegisterTabsOp("status-done", run<[](VLProfileMenuController& c, const NSJSONPayload&) {
                                c.statusMessageField()->performClick();
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-state", run<[](VLProfileMenuController&, const NSJSONPayload&) {}>) &&
    VeltSettingRegisterTabsOp("profile-menu-email", run<[](VLProfileMenuController& c, const NSJSONPayload&) {
                                c.emailClickButton()->performClick();
                              }>) &&
    VeltSettingRegisterTabsOp("profile-menu-credits-updated",
                              run<[](VLProfileMenuController& c, const NSJSONPayload&) { c.onAICreditInfoUpdated(); }>) &&
    // Chooses down a path in whichever menu is open; "chosen" says whether the path was there.
    VeltSettingRegisterTabsOp("menu-choose", [](const nlohmann::json& request) -> nlohmann::json {
      auto c = controller();
      if (!c) return {{"error", "no profile menu"}};
      std::vector<std::string> path;
      if (auto it = request.find("path"); it != request.end() && it->is_array())
        for (const auto& part : *it)
          if (part.is_string()) path.push_back(part.get<std::string>());
      auto menu = velt_testing::PopUpMenuTestApi::shown();
      bool chosen = menu && menu->chooseAtPath(path);
      auto s = state(*c);
      s["chosen"] = chosen;
      return s;
    });

}  // namespace
