#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"

#include <atomic>
#include <condition_variable>

#include "AppKit/NSPasteboard.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Curlew/VUIClientMgr.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Plover/CStringT.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingDialog/Page/VLSettingVuiEvent.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
std::atomic<std::int64_t> gMainWaitLimitNs{TimeDeltaFromSeconds(1.0).count()};

// Runs the block on the main thread and waits for it: inline on the main
// thread. The wait is bounded, so a main thread that is itself waiting for
// this thread cannot deadlock the two: past the limit the block stays queued
// for the main thread and the caller goes on. Answers whether it ran in time.
bool runOnMainThreadAndWait(std::function<void()> block) {
  if (NSThread::isMainThread()) {
    block();
    return true;
  }
  struct Hop {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
  };
  auto hop = std::make_shared<Hop>();
  dispatch_async(dispatch_get_main_queue(), [hop, block = std::move(block)] {
    block();
    {
      std::lock_guard lock(hop->mutex);
      hop->finished = true;
    }
    hop->done.notify_all();
  });
  std::unique_lock lock(hop->mutex);
  return hop->done.wait_for(lock, TimeDelta(gMainWaitLimitNs.load()), [&] { return hop->finished; });
}

// Ids 0, 5 and 6: the first argument's text goes to the general pasteboard.
void copyTextToPasteboard(const VUIClientSettingEventParam& param) {
  auto text = param.arg1.get<Bsk::CStringT<char>>();
  if (text.IsEmpty() || !NSStringIsValidUTF8(text.str())) return;
  bool inTime = runOnMainThreadAndWait([copy = text.str()] {
    auto& pasteboard = NSPasteboard::generalPasteboard();
    pasteboard.clearContents();
    pasteboard.declareTypes({NSPasteboardTypeString}, nullptr);
    pasteboard.setString(copy, NSPasteboardTypeString);
  });
  if (!inTime) VLSettingLog("[VLSettingEventHandler] main thread busy, the copy runs when it is free");
}

// Ids 244 to 246 go to the search page on the main thread. The parameter is
// borrowed for this call only, so a hop takes a copy.
void passToSearchPage(const VUIClientSettingEventParam& param) {
  VLDispatchMainAsyncSafe([copy = param]() mutable {
    auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>();
    if (auto page = settings ? settings->searchViewController() : nullptr) page->onSettingUIEvent(&copy);
  });
}

bool inRange(std::uint32_t id, std::uint32_t first, std::uint32_t last) { return id >= first && id <= last; }

}  // namespace

// The handler.

void VLSettingEventHandler::setHandleMgr(std::weak_ptr<VLSettingEventHandleMgr> mgr) {
  std::lock_guard lock(mutex_);
  hanldeMgr_ = std::move(mgr);
}

std::shared_ptr<VLSettingEventHandleMgr> VLSettingEventHandler::handleMgr() const {
  std::lock_guard lock(mutex_);
  return hanldeMgr_.lock();
}

void VLSettingEventHandler::setMainThreadWaitLimitForTesting(TimeDelta limit) { gMainWaitLimitNs = limit.count(); }

void VLSettingEventHandler::OnSettingUIEvent(VUIClientSettingEventParam& param) {
  const std::uint32_t id = param.eventId;
  if (id == 0 || id == 5 || id == 6) return copyTextToPasteboard(param);
  auto mgr = handleMgr();
  if (!mgr) return;
  if (id == 7) return mgr->updateVeltOrchardVersions();
  if (inRange(id, 244, 246)) return passToSearchPage(param);

  auto* page = VLSettingPageForEventID(id);
  if (!page) return;
  VLSettingVuiEvent event;
  event.eventParam = &param;
  event.itemType = page->itemType;
  if (page->meetingFlag == VLSettingMeetingFlag::FirstArgument) event.type = param.arg1.boolValue() ? 1 : 0;
  if (page->meetingFlag == VLSettingMeetingFlag::SecondArgument) event.type = param.arg2.boolValue() ? 1 : 0;
  if (NSThread::isMainThread()) return mgr->dispatchEvent(event);
  // Controllers and tabs write data models, which belong to the main thread.
  // The parameter is borrowed for this call only, so the hop takes a copy; one
  // block keeps the controller-then-tab order.
  dispatch_async(dispatch_get_main_queue(), [mgr, event, copy = param]() mutable {
    event.eventParam = &copy;
    mgr->dispatchEvent(event);
  });
}

// The manager.

std::shared_ptr<VLSettingEventHandleMgr> VLSettingEventHandleMgr::shared() {
  return VLSingleton<VLSettingEventHandleMgr>::shared();
}

void VLSettingEventHandleMgr::initHandle() {
  {
    std::lock_guard lock(mutex_);
    controllers_.clear();
  }
  handler_.setHandleMgr(weakSelf(this));
  if (auto* engine = VUIClientMgr::getInstance()) {
    engine->SetNewSettingEventHandler(&handler_);
    engine->InitLanguage(getVUILanguageID());
  }
}

void VLSettingEventHandleMgr::cleanUp() {
  if (auto* engine = VUIClientMgr::getInstance()) engine->SetNewSettingEventHandler(nullptr);
  std::lock_guard lock(mutex_);
  controllers_.clear();
}

std::string VLSettingEventHandleMgr::uniqueKeyForControllerType(VLSettingItemType type) {
  return NSStringWithFormat("VUISettingEventHandle_%lu", static_cast<unsigned long>(type));
}

namespace {
VLSettingItemType clampedType(const VLSettingItemController& controller) {
  auto type = controller.type();
  return type >= 1 && type <= 10 ? type : 0;
}
}  // namespace

void VLSettingEventHandleMgr::registerController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  std::lock_guard lock(mutex_);
  controllers_[uniqueKeyForControllerType(clampedType(*controller))] = controller;
}

void VLSettingEventHandleMgr::unregisterController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  std::lock_guard lock(mutex_);
  controllers_.erase(uniqueKeyForControllerType(clampedType(*controller)));
}

std::shared_ptr<VLSettingItemController> VLSettingEventHandleMgr::controllerForKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = controllers_.find(key);
  return it == controllers_.end() ? nullptr : it->second;
}

std::size_t VLSettingEventHandleMgr::controllerCount() {
  std::lock_guard lock(mutex_);
  return controllers_.size();
}

void VLSettingEventHandleMgr::dispatchEvent(const VLSettingVuiEvent& event) {
  if (auto controller = controllerForKey(uniqueKeyForControllerType(event.itemType))) {
    controller->dispatchEvent(event);
    // A meeting event reaches the Meetings tab as well.
    if (controller->type() == VLSettingItemTypeMeeting)
      if (auto tab = VLSettingPageWithTabID(VLSettingTabIDMeeting)->tab()) tab->onSettingUIEvent(event.eventParam);
    return;
  }
  // Video and unknown types have no tab to fall back to.
  auto* page = VLSettingPageRelayingItemType(event.itemType);
  if (!page) return;
  if (auto tab = page->tab()) tab->onSettingUIEvent(event.eventParam);
}

std::int32_t VLSettingEventHandleMgr::getVUILanguageID() {
  // The host's language identifier 1..17 -> the engine's language id (LCID).
  switch (VLUtil::getCurrentLaguageIdentifer()) {
    case 1:
      return 1033;
    case 2:
      return 2052;
    case 3:
      return 3076;
    case 4:
      return 1040;
    case 5:
      return 1036;
    case 6:
      return 1031;
    case 7:
      return 3082;
    case 8:
      return 1041;
    case 9:
      return 2070;
    case 10:
      return 1049;
    case 11:
      return 1042;
    case 12:
      return 1066;
    case 13:
      return 1045;
    case 14:
      return 1055;
    case 15:
      return 1057;
    case 16:
      return 1043;
    case 17:
      return 1053;
    default:
      return 0;
  }
}
