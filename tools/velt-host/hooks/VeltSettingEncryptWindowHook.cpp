/*
 * Works an encryption window's controls as a user would and reports what the window then shows. A
 * caller picks a window by name or takes the topmost one, both from the list that namedWindows
 * builds afresh, and passes it in with the request. The request handler checks that the control
 * can be used, clicks it and answers the state read afterwards; an unknown op gives nullopt, so
 * the caller can try its own. The only changing state kept here is a weak reference to the outline
 * window.
 */
#include "VeltSettingEncryptWindowHook.h"

#include <map>
#include <string>

#include "AppKit/NSTableView.h"
#include "AppKit/NSTextField.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"
#include "Encrypt/MoreInfo/VLMoreInfoHeadView.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Kestrel/VLNOutlineView.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextView.h"

namespace {

const std::map<std::string, VLEncryptButtonType> kButtons = {
    {"cancel", VLEncryptButtonTypeCancel}, {"enter", VLEncryptButtonTypeEnter},
    {"add", VLEncryptButtonTypeAdd}, {"save", VLEncryptButtonTypeSave}};

// Weak, so a window released by its owner drops out of namedWindows when lock gives null. The
// holder itself is never deleted and stays usable until exit.
std::weak_ptr<VLEncryptBaseWindowCtrl>& outlineWindow() {
  static auto* w = new std::weak_ptr<VLEncryptBaseWindowCtrl>();
  return *w;
}

// The order here is the search order of the lookups below, so moving an entry can change which
// window answers a request without a name. The escrow manager is asked for its window only after
// hasEscrowServiceMgr says there is one.
std::vector<std::pair<std::string, std::shared_ptr<VLEncryptBaseWindowCtrl>>> namedWindows() {
  std::vector<std::pair<std::string, std::shared_ptr<VLEncryptBaseWindowCtrl>>> out;
  auto mgr = VLEncryptIdentifyMgr::shared();
  if (mgr->hasEscrowServiceMgr()) out.push_back({"escrow", mgr->escrowServiceMgr()->windowCtrl()});
  out.push_back({"main", mgr->windowCtrl()});
  if (auto setting = mgr->settingEncryptWindowCtrl()) out.push_back({"settings", setting});
  if (auto outline = outlineWindow().lock()) out.push_back({"outline", outline});
  return out;
}

// Compares the view in the slot with each controller's own view, since a controller can exist
// while its panel is not up. An empty string means an empty slot. The ops below compare these
// exact words, so a changed word must be changed there too.
std::string slotOf(VLEncryptBaseWindowCtrl& ctrl) {
  auto view = ctrl.window()->alertView();
  if (!view) return "";
  if (auto key = ctrl.existingInputKeyViewCtrl(); key && key->view() == view) return "key panel";
  if (auto more = ctrl.moreInfoViewCtrl(); more && more->view() == view) return "more-info panel";
  if (auto alert = ctrl.alertViewCtrl(); alert && alert->view() == view) return "alert";
  return "another view";
}

// JSON null when there is no controller. A hidden header reports only "shown": false; its title,
// text and add-key fields are left out rather than sent empty.
nlohmann::json moreInfoState(VLEncryptBaseWindowCtrl& ctrl) {
  auto more = ctrl.moreInfoViewCtrl();
  if (!more) return nullptr;
  auto rows = nlohmann::json::array();
  for (const auto& r : more->infoArray())
    rows.push_back({{"title", r->title()}, {"desc", r->desc()}, {"height", r->cellHeight()}});
  auto head = more->headView();
  nlohmann::json header = {{"shown", !head->isHidden()}};
  if (!head->isHidden()) {
    header["title"] = head->titleLabel()->stringValue();
    header["text"] = head->descTxtView()->textStorage().string();
    header["addKey"] = !head->addKeyButton()->isHidden();
  }
  return {{"rows", rows}, {"header", header}};
}

// Null when the row has no cell of this class; the "moreInfo" op answers that as an error, the
// same as a hidden button.
std::shared_ptr<NSButton> moreInfoButtonOfRow(VLEncryptBaseWindowCtrl& ctrl, long row) {
  auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(
      ctrl.infoContentView()->outlineView()->viewAtColumn(0, row, false));
  return cell ? cell->moreInfoButton() : nullptr;
}

}  // namespace

nlohmann::json VeltSettingEncryptWindowState(VLEncryptBaseWindowCtrl& ctrl) {
  auto buttons = nlohmann::json::array();
  auto& current = ctrl.bottomView()->currentButtons();
  // Runs backwards, so the last of the bar's current buttons comes first in the answer.
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    // The cast gives null for a plain button, which then reports "loading" as false.
    auto loading = std::dynamic_pointer_cast<VLLoadingButton>(*it);
    buttons.push_back({{"title", (*it)->title()},
                       {"enabled", (*it)->isEnabled()},
                       {"loading", loading && loading->isLoading()}});
  }
  auto toasts = nlohmann::json::array();
  for (const auto& t : ctrl.toastCoordinator()->toasts()) toasts.push_back(t->information());
  nlohmann::json out = {{"shown", ctrl.isShown()},
                        {"type", ctrl.currentType()},
                        {"title", ctrl.topView()->titleLabel()->stringValue()},
                        {"text", ctrl.topView()->contentText().string()},
                        {"buttons", buttons},
                        {"slot", slotOf(ctrl)},
                        {"toasts", toasts}};
  // Tested by slot, not by controller, so a panel that has been closed adds nothing. It also makes
  // the next line's pointer sound: slotOf says "alert" only after finding a non-null alert
  // controller.
  if (slotOf(ctrl) == "more-info panel") out["moreInfo"] = moreInfoState(ctrl);
  if (slotOf(ctrl) == "alert") out["alert"] = ctrl.alertViewCtrl()->content();
  return out;
}

// "tree" and "window" return at once; the other known ops act and then share the state answer at
// the end. A failed check is returned as an "error" object, never as nullopt, which is kept for
// unknown ops.
std::optional<nlohmann::json> VeltSettingEncryptWindowRequest(VLEncryptBaseWindowCtrl& ctrl,
                                                              const nlohmann::json& request) {
  auto op = request.value("op", std::string());
  if (op == "tree") {
    auto window = ctrl.window();
    std::string tree = window->contentView()->describeTree();
    // The slot's content sits in a window of its own, so its tree is added after the main one.
    if (auto slot = window->alertViewWindow()) tree += slot->contentView()->describeTree();
    return nlohmann::json{{"tree", tree}};
  }
  if (op == "window") return VeltSettingEncryptWindowState(ctrl);
  if (op == "button") {
    auto it = kButtons.find(request.value("button", std::string()));
    if (it == kButtons.end()) return nlohmann::json{{"error", "unknown button"}};
    auto button = ctrl.bottomView()->getButtonWithType(it->second);
    // The bar can hand out a button that is not in it at the moment; having a superview is what
    // tells that it is shown.
    if (!button->superview()) return nlohmann::json{{"error", "the bar does not show it"}};
    // The click goes straight to the button object, so the bar's own ignore flag is checked here
    // first.
    if (ctrl.bottomView()->vlIgnoreEvent()) return nlohmann::json{{"error", "the bar takes no clicks"}};
    if (!button->isEnabled()) return nlohmann::json{{"error", "the button is disabled"}};
    button->performClick();
  } else if (op == "moreInfo") {
    auto button = moreInfoButtonOfRow(ctrl, request.value("row", -1L));
    if (!button || button->isHidden()) return nlohmann::json{{"error", "no more-info button on that row"}};
    button->performClick();
  } else if (op == "addKey" || op == "done") {
    auto more = ctrl.moreInfoViewCtrl();
    if (!more || slotOf(ctrl) != "more-info panel") return nlohmann::json{{"error", "no more-info panel shown"}};
    // Declared as the base pointer so it can hold either button: "done" keeps the confirm button,
    // "addKey" replaces it with the header's.
    std::shared_ptr<VLButton> button = more->confirmButton();
    if (op == "addKey") button = more->headView()->addKeyButton();
    if (button->isHidden()) return nlohmann::json{{"error", "no add-key button"}};
    button->performClick();
  } else if (op == "alertClick") {
    auto alert = ctrl.alertViewCtrl();
    if (!alert || slotOf(ctrl) != "alert") return nlohmann::json{{"error", "no alert shown"}};
    auto which = request.value("button", std::string());
    // Refuses other names before acting, so the else branch below can only mean "cancel".
    if (which != "confirm" && which != "cancel") return nlohmann::json{{"error", "unknown alert button"}};
    if (which == "confirm")
      alert->confirmButton()->performClick();
    else
      alert->onCancel();
  } else if (op == "escape") {
    // 53 is the macOS key code for Escape. It goes to the window itself, not to one of its
    // controls.
    ctrl.window()->sendKeyDown(53);
  } else {
    return std::nullopt;
  }
  return VeltSettingEncryptWindowState(ctrl);
}

void VeltSettingEncryptSetOutlineWindow(std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl) { outlineWindow() = ctrl; }

// A name finds its window even when it is hidden; only the search without a name asks for a shown
// one. If "settings" hosts a shown "outline", "settings" is skipped as a host and "outline" is
// returned. Between shown windows that host no other, list order decides.
std::shared_ptr<VLEncryptBaseWindowCtrl> VeltSettingEncryptTargetWindow(const std::string& name) {
  auto windows = namedWindows();
  if (!name.empty()) {
    for (auto& [n, w] : windows)
      if (n == name) return w;
    return nullptr;
  }
  // The topmost: shown, and not the host of another shown one.
  for (auto& [n, w] : windows) {
    if (!w->isShown()) continue;
    bool hosts = false;
    for (auto& [m, other] : windows)
      hosts = hosts || (other != w && other->isShown() && other->window()->hostWindow() == w->window());
    if (!hosts) return w;
  }
  return nullptr;
}

// A panel controller can outlive its time on screen, so its view must also be attached to a
// window. The first match in namedWindows order wins.
std::shared_ptr<VLEncryptKeyViewCtrl> VeltSettingEncryptShownKeyPanel() {
  for (auto& [n, w] : namedWindows())
    if (auto panel = w->existingInputKeyViewCtrl(); panel && panel->view()->window()) return panel;
  return nullptr;
}
