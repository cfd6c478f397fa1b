/*
 * Turns a JSON request into an action on an encryption window and answers with JSON about the
 * result. The exported function parses the text and passes an object to handle, which runs "show"
 * and "openSettings" itself, because they create or open windows. Other ops go to a window found
 * through VeltSettingEncryptTargetWindow; that window's shared handler is tried first, and what it
 * does not know is tried here as a click, tick or key on the outline. One Outline object lives
 * across requests and keeps the created windows alive, and "show" registers its window so that
 * later requests can find it.
 */
#include "VeltSettingEncryptOutlineHook.h"

#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSEvent.h"
#include "AppKit/NSTreeNode.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptWindowType.h"
#include "Foundation/NSJSONSerialization.h"
#include "Kestrel/VLNOutlineView.h"
#include "App/IVLPTUIMgr.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingEncryptWindowHook.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLEncryptInfoGroupData.h"

namespace {

// An encryption base window with all four buttons, over the main
// application's responsible window, until the detail and escrow windows
// fill their own content.
struct Outline {
  // Created by the first "show" and reused afterwards. This reference owns the window; the window
  // hook keeps only a weak one, so dropping this can make "outline" vanish from its list.
  std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl;
  // The settings instance, as the My Account page keeps it.
  std::shared_ptr<VLEncryptDetailWindowCtrl> settings;
  VLEncryptDataFactory factory;
};

// Built on first use and never deleted, so the controllers it holds are not destroyed during
// static teardown at exit.
Outline& outline() {
  static auto* o = new Outline();
  return *o;
}

// Null when there is no UI manager, no responsible window, or a window that cannot host alerts.
// The last two need no separate check, since dynamic_cast of a null pointer gives null. The result
// carries no ownership, so use it within the request and do not store it.
VLAlertWindowHost* responsibleHost() {
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  auto window = ui ? ui->responsibleWindow() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// A type without a case of its own, even an unknown number from the request, gets the user
// activity tree rather than an error.
std::shared_ptr<NSTreeNode> treeFor(int type, const std::shared_ptr<VLEncryptIdentityData>& data) {
  auto& f = outline().factory;
  switch (type) {
    case VLEncryptWindowTypeProvisionFirst: return f.getFirstDevicePromptNodes(data);
    case VLEncryptWindowTypeCanDecrypt: return f.getCanDecryptDevicesPromptNodes(data);
    case VLEncryptWindowTypeProvisionSecond: return f.getEscrowUnAuthActivityNodes(data);
    default: return f.getUserActivityNodes(data);
  }
}

// A null view, or one that is not a VLEncryptCellView, only leaves out the cell fields; the row
// number and the node's data are still reported.
nlohmann::json rowOf(const std::shared_ptr<NSTreeNode>& node, long row, long selected,
                     const std::shared_ptr<NSView>& view) {
  nlohmann::json out = {{"row", row}, {"highlighted", row == selected}};
  // What the row's cell shows.
  if (auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(view)) {
    out["iconOffset"] = cell->iconView()->frame().origin.x;
    out["struck"] = cell->titleStruckThrough();
    auto image = cell->moreInfoButton()->image();
    out["moreInfoImage"] = image ? image->name() : std::string();
    // True only while the layer hangs in a parent; a border layer that exists but is detached
    // counts as no border.
    out["border"] = cell->borderLayer() && cell->borderLayer()->superlayer;
  }
  // The first matching type decides the fields: group, then device, then identity. A node holding
  // none of them keeps just the fields set above.
  if (auto g = node->representedObjectAs<VLEncryptInfoGroupData>()) {
    out["group"] = g->title();
    out["open"] = g->isExpanded();
  } else if (auto d = node->representedObjectAs<VLEncryptDevice>()) {
    out["title"] = d->getDeviceName();
    out["description"] = d->descTimeString();
    out["checkBox"] = {{"shown", d->showCheckBox()}, {"ticked", d->checked()}, {"enabled", !d->disableCheckBox()}};
  } else if (auto i = node->representedObjectAs<VLEncryptIdentity>()) {
    out["title"] = i->name();
    out["description"] = i->timeString();
  }
  return out;
}

nlohmann::json state(VLEncryptBaseWindowCtrl& ctrl) {
  auto list = ctrl.infoContentView();
  auto view = list->outlineView();
  auto rows = nlohmann::json::array();
  // Items that are not tree nodes are skipped, so a later row can sit at a lower position in the
  // array. Take the number for "click" or "tick" from the entry's "row", not from its position.
  for (long r = 0; r < view->numberOfRows(); ++r)
    if (auto node = std::dynamic_pointer_cast<NSTreeNode>(view->itemAtRow(r)))
      rows.push_back(rowOf(node, r, view->selectedRow(), view->viewAtColumn(0, r, true)));
  // A null list becomes JSON null, which keeps it apart from an empty array, where a list exists
  // but holds no device.
  auto unticked = list->getAllUnCheckedDevices();
  return {{"rows", rows},
          {"unticked", unticked ? nlohmann::json(*unticked) : nlohmann::json()},
          {"height", list->calculateTotalHeight()}};
}

nlohmann::json handle(const nlohmann::json& request) {
  auto op = request.value("op", std::string());
  auto& o = outline();
  if (op == "show") {
    auto mgr = VLEncryptIdentifyMgr::shared();
    auto data = mgr->identityData();
    // Nothing is opened without identity data. An empty return from the fetch is answered as an
    // error, any other as "waiting", and the caller has to send "show" again later.
    if (!data) {
      // The identity comes from the service first.
      if (mgr->getIdentityAndDevices().empty()) return {{"error", "no key-backup service"}};
      return {{"waiting", true}};
    }
    auto* host = responsibleHost();
    if (!host) return {{"error", "no responsible window"}};
    if (!o.ctrl) {
      o.ctrl = VLEncryptBaseWindowCtrl::make<VLEncryptBaseWindowCtrl>();
      VeltSettingEncryptSetOutlineWindow(o.ctrl);
    }
    // Only a hidden window is handed to the host, so a repeated "show" refreshes the list in the
    // window already up.
    if (!o.ctrl->isShown()) host->setAlertWindow(o.ctrl->window());
    o.ctrl->bottomView()->showAllButtons();
    o.ctrl->reloadContentList(treeFor(request.value("type", 0), data));
    return state(*o.ctrl);
  }
  // Comes before the target lookup below, which answers with an error while no encryption window
  // is shown.
  if (op == "openSettings") {
    // The My Account page, when it is built, opens its own window.
    if (auto page = VLSettingAccountTab::shared()->settingItem(); page && page->isViewLoaded()) {
      page->onEncryptButtonClicked();
      return VeltSettingEncryptWindowState(*page->windowCtrl());
    }
    // Until then, what the page does on its entrance click; the instance is
    // kept here, as the manager holds it weakly.
    auto settings = VLSettingMgr::shared()->window();
    auto* host = dynamic_cast<VLAlertWindowHost*>(settings.get());
    if (!host) return {{"error", "no Settings window"}};
    if (!o.settings) {
      o.settings = VLEncryptDetailWindowCtrl::create(true);
      VLEncryptIdentifyMgr::shared()->setSettingEncryptWindowCtrl(o.settings);
    }
    // Runs on each request that reaches here, not just the first, so a reused window is set to the
    // activity type again.
    o.settings->updateWindowWithType(VLEncryptWindowTypeActivity);
    if (!o.settings->isShown()) host->setAlertWindow(o.settings->window());
    return VeltSettingEncryptWindowState(*o.settings);
  }
  auto target = VeltSettingEncryptTargetWindow(request.value("window", std::string()));
  if (!target) return {{"error", "no encryption window shown"}};
  // An answer here, even an error, ends the request; nullopt lets it go on. "escape" is finished
  // by this call, while "click" reaches the code below.
  if (auto answer = VeltSettingEncryptWindowRequest(*target, request)) return *answer;
  auto view = target->infoContentView()->outlineView();
  // A missing row becomes -1, which the range check for "click" refuses. With 3 rows, 0 to 2 pass
  // and 3 is refused.
  long row = request.value("row", -1L);
  if (op == "click") {
    if (row < 0 || row >= view->numberOfRows()) return {{"error", "no such row"}};
    view->clickRowForTesting(row);
  } else if (op == "tick") {
    // The user clicks the row's check box.
    auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(view->viewAtColumn(0, row, false));
    auto box = cell ? cell->checkButton() : nullptr;
    if (!box || box->isHidden() || !box->isEnabled()) return {{"error", "no check box to tick"}};
    box->performClick();
  } else if (op == "key") {
    // The numbers are macOS virtual key codes, not characters.
    static const std::map<std::string, std::uint16_t> kKeys = {{"up", 126}, {"down", 125}, {"space", 49}, {"tab", 48}};
    auto it = kKeys.find(request.value("key", std::string()));
    if (it == kKeys.end()) return {{"error", "unknown key"}};
    view->keyDown(NSEvent::keyDown(it->second));
  } else {
    return {{"error", "unknown op"}};
  }
  return state(*target);
}

}  // namespace

// The answer stays in one static string because a bare pointer is returned, so calls must not
// overlap. A null pointer, text that does not parse, and JSON that is not an object, such as [1],
// all answer "bad request".
const char* VeltSettingEncryptOutlineRequest(const char* requestJSON) {
  static std::string text;
  auto request = requestJSON ? NSJSONSerialization::JSONObjectWithData(requestJSON) : std::nullopt;
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "bad request"}}).dump();
  return text.c_str();
}
