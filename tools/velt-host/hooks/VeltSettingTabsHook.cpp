/*
 * Answers JSON requests by looking up the "op" string in a process-wide table of handlers and
 * returning the handler's JSON as text. The four handlers defined here enter themselves in the
 * table during static initialisation, and other code can add more through the same registration
 * function. After a handler returns, the main run loop is drained, so work it posted has run
 * before the caller gets the text, though the answer was built earlier. The table and the text
 * buffer are shared without a lock, so calls must not overlap.
 */
#include "VeltSettingTabsHook.h"

#include <map>

#include "Curlew/SettingPanelNode.h"
#include "Dunlin/VuiNSView.h"
#include "Foundation/NSRunLoop.h"
#include "SettingAPI/TabProtocols/IVLSettingNotificationTab.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingAPI/TabProtocols/IVLSettingRoomsTab.h"
#include "SettingAPI/TabProtocols/IVLSettingVirtualTab.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The table is built on first use because registrations run during static initialisation, when a
// plain global might not be constructed yet. It is not deleted, so it outlives other statics at
// exit.
std::map<std::string, VeltSettingTabsOp>& ops() {
  static auto* table = new std::map<std::string, VeltSettingTabsOp>();
  return *table;
}
}  // namespace

namespace {
// The page the window shows, and whether it is a native page.
nlohmann::json shownPage(const nlohmann::json&) {
  // Each step falls back to null, so a hidden window or no selection answers tabID 0, native false
  // and a null panel.
  auto mgr = VLSettingMgr::shared();
  auto page = mgr->isWindowLoadedAndVisible() ? mgr->selectedItem() : nullptr;
  auto tab = page ? page->tab() : nullptr;
  auto info = tab ? tab->info() : nullptr;
  nlohmann::json panel;
  // If several subviews host a settings panel, the last one's name wins.
  if (page && page->isViewLoaded())
    for (const auto& subview : page->view()->subviews())
      if (auto host = std::dynamic_pointer_cast<VuiNSView>(subview))
        if (auto node = std::dynamic_pointer_cast<SettingPanelNode>(host->rootNode())) panel = node->panelName();
  return {{"tabID", page ? page->tabID() : 0}, {"native", info && info->implementedBy() == 1}, {"panel", panel}};
}

// The host registers one of the tabs only it registers.
nlohmann::json registerTab(const nlohmann::json& request) {
  const auto tab = request.value("tab", std::string());
  auto& router = VLRouterCenter::shared();
  if (tab == "rooms") {
    if (auto rooms = router.singletonForProtocol<IVLSettingRoomsTab>()) rooms->registerTab();
  } else if (tab == "notification") {
    if (auto notification = router.singletonForProtocol<IVLSettingNotificationTab>()) notification->registerTab();
  } else {
    return {{"error", "no such tab"}};
  }
  return {{"registered", tab}};
}

// The host broadcasts a video event to its targets.
nlohmann::json videoEvent(const nlohmann::json& request) {
  const auto event = request.value("event", std::string());
  auto poster = VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>();
  if (event == "stopPreview")
    poster.post([](VLVideoEventProtocol& t) { t.stopPreview(); });
  else if (event == "backgrounds-changed")
    poster.post([](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
  else
    return {{"error", "no such video event"}};
  return {{"targets", poster.count()}};
}

// What the embedded effects page of Video & Effects shows.
nlohmann::json videoPage(const nlohmann::json&) {
  // A tab whose item is some other controller class is refused just like a missing tab.
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingVirtualTab>();
  auto page = tab ? std::dynamic_pointer_cast<VLSettingVirtualViewController>(tab->item()) : nullptr;
  if (!page) return {{"error", "no Video & Effects page"}};
  auto content = page->contentViewController();
  // A page without content is a normal answer with a null "content", distinct from the error
  // above.
  if (!content) return {{"content", nullptr}};
  return {{"content", {{"scene", content->scene()},
                       {"selectedTab", content->selectedTab()},
                       {"previewStops", content->previewStopCount()},
                       {"highlighted", content->highlightedSearchID()},
                       {"searchables", content->searchables().size()}}}};
}

// The constant exists for its initialiser, which does the registering. The chain stops at the
// first name that is already taken.
const bool kFrameOps = VeltSettingRegisterTabsOp("shown-page", shownPage) &&
                       VeltSettingRegisterTabsOp("register-tab", registerTab) &&
                       VeltSettingRegisterTabsOp("video-event", videoEvent) &&
                       VeltSettingRegisterTabsOp("video-page", videoPage);
}  // namespace

bool VeltSettingRegisterTabsOp(const std::string& op, VeltSettingTabsOp handler) {
  // The first handler under a name stays; a duplicate is dropped and gives false.
  return ops().emplace(op, std::move(handler)).second;
}

const char* VeltSettingTabsRequest(const char* requestJSON) {
  static std::string text;
  // Null is parsed as empty text. With exceptions off, empty or malformed text gives a discarded
  // value, which is not an object and ends as "no such operation".
  auto request = nlohmann::json::parse(requestJSON ? requestJSON : "", nullptr, false);
  nlohmann::json answer;
  // The object test comes first because value() throws on other JSON types, and the string test
  // keeps get() from throwing: {"op": 5} is answered as an unknown operation.
  auto it = request.is_object() && request.value("op", nlohmann::json()).is_string()
                ? ops().find(request["op"].get<std::string>())
                : ops().end();
  if (it == ops().end()) {
    answer = {{"error", "no such operation"}};
  } else {
    answer = it->second(request);
    NSRunLoop::mainRunLoop().runUntilIdle();  // what the call posted to the main queue
  }
  text = answer.dump();
  return text.c_str();
}
