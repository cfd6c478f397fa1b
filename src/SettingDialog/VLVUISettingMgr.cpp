/*
 * Owns the setting controllers and passes page events on to them. Callers name a page in one of
 * three numberings: tab ID, tab type or meeting type. A switch turns each into a controller type,
 * and the type gives the string key into controllers_. For each page event the router's observers
 * are told first and the controller after them. The controllers are also registered with the event
 * handle manager, which is set up before they are built and cleaned up when this manager is
 * destroyed.
 */
#include "SettingDialog/VLVUISettingMgr.h"

#include <mutex>

#include "Foundation/NSString.h"
#include "Helper/VLSettingLog.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "SettingDialog/VLSettingEventHandleMgr.h"
#include "SettingDialog/VLVUISettingProtocol.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLVUISettingMgr> VLVUISettingMgr::shared() {
  // The router runs this outside its lock, so two first look-ups can both get
  // here. A second manager would be dropped by the router, and its release
  // would take the handler out of the engine for the one it kept: while one
  // lives, every call answers it. Held weakly, so releasing it still cleans up.
  static std::recursive_mutex mutex;
  static std::weak_ptr<VLVUISettingMgr> live;
  std::lock_guard lock(mutex);
  if (auto mgr = live.lock()) return mgr;
  auto mgr = std::make_shared<VLVUISettingMgr>();
  // Published before the set-up below. If that set-up calls shared() again on this thread, the
  // recursive mutex lets it in and it gets this manager, its controllers perhaps not all there
  // yet, instead of building a second one.
  live = mgr;
  // Comes before initController(), which registers each controller with this handler.
  VLSettingEventHandleMgr::shared()->initHandle();
  mgr->initController();
  return mgr;
}

void VLVUISettingMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLVUISettingMgr>(VLClass<VLVUISettingMgr>{});
}

VLVUISettingMgr::~VLVUISettingMgr() {
  VLSettingLog("%p", static_cast<void*>(this));
  // Gives up only the map's references; the controller members keep theirs until the destructor's
  // body has ended, so cleanUp() runs before those are released.
  controllers_.clear();
  VLSettingEventHandleMgr::shared()->cleanUp();
}

// A controller's type() must be right as soon as it is constructed, because registerController()
// builds the map key from it. Of two controllers with the same type, the later would take the
// earlier one's place in the map.
void VLVUISettingMgr::initController() {
  controllers_.clear();
  audioController_ = std::make_shared<VLAuidoSettingController>();
  registerController(audioController_);
  shareController_ = std::make_shared<VLShareSettingItemController>();
  registerController(shareController_);
  recordController_ = std::make_shared<VLRecordingSettingController>();
  registerController(recordController_);
  accController_ = std::make_shared<VLAccessibilitySettingController>();
  registerController(accController_);
  meetingController_ = std::make_shared<VLSettingMeetingController>();
  registerController(meetingController_);
  statisticController_ = std::make_shared<VLStatisticSettingController>();
  registerController(statisticController_);
}

// Type 4 gives "VUISettingMgr_4". Registration, removal and look-up by type all build their keys
// here, so they agree.
std::string VLVUISettingMgr::uniqueKeyForControllerType(VLSettingItemType type) {
  return NSStringWithFormat("VUISettingMgr_%lu", static_cast<unsigned long>(type));
}

void VLVUISettingMgr::registerController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  controllers_[uniqueKeyForControllerType(controller->type())] = controller;
  VLSettingEventHandleMgr::shared()->registerController(controller);
}

void VLVUISettingMgr::unregisterController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  controllers_.erase(uniqueKeyForControllerType(controller->type()));
  VLSettingEventHandleMgr::shared()->unregisterController(controller);
}

// IDs 3 to 11 are the controller type plus 2; 12 has no type of its own, so 13 gives 10 and not
// 11. The answer 0 also stands for unknown IDs, and the look-up then yields null unless a
// controller is registered under type 0.
VLSettingItemType VLVUISettingMgr::controllerTypeFromTabID(VLSettingTabID tabID) {
  switch (tabID) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    case 7: return 5;
    case 8: return 6;
    case 9: return 7;
    case 10: return 8;
    case 11: return 9;
    case 12: return 0;
    case 13: return 10;
    default: return 0;
  }
}

// Runs level with the controller types up to 7, then shifts: 8 and 10 give 0, so 9 gives 8, 11
// gives 9 and 12 gives 10. A number from this table must not be passed to the tab ID switch, where
// 9 gives 7.
VLSettingItemType VLVUISettingMgr::controllerTypeFromSettingTabType(std::int32_t DunlinTabType) {
  switch (DunlinTabType) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 7: return 7;
    case 8: return 0;
    case 9: return 8;
    case 10: return 0;
    case 11: return 9;
    case 12: return 10;
    default: return 0;
  }
}

// Several meeting types can share a controller: 1 and 3 both give 1, and 9 to 13 all give 4. Going
// from page 9 to page 10 therefore sends the leave and the enter to the same controller.
VLSettingItemType VLVUISettingMgr::controllerTypeFromMeetingType(std::int32_t meetingType) {
  switch (meetingType) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 1;
    case 4: return 5;
    case 5: return 6;
    case 6: return 10;
    case 7: return 9;
    case 8: return 0;
    case 9: return 4;
    case 10: return 4;
    case 11: return 4;
    case 12: return 4;
    case 13: return 4;
    default: return 0;
  }
}

// A miss is an ordinary result: the look-ups by page number hand the null on, and the event
// methods below return on it.
std::shared_ptr<VLSettingItemController> VLVUISettingMgr::controllerForKey(const std::string& key) const {
  auto it = controllers_.find(key);
  return it == controllers_.end() ? nullptr : it->second;
}

std::shared_ptr<VLSettingItemController> VLVUISettingMgr::controllerOfType(VLSettingItemType type) {
  return controllerForKey(uniqueKeyForControllerType(type));
}

std::shared_ptr<VLSettingItemController> VLVUISettingMgr::itemSettingControllerFromVUIType(std::int32_t DunlinTabType) {
  return controllerOfType(controllerTypeFromSettingTabType(DunlinTabType));
}

std::shared_ptr<VLSettingItemController> VLVUISettingMgr::itemSettingControllerFromTabID(VLSettingTabID tabID) {
  return controllerOfType(controllerTypeFromTabID(tabID));
}

std::shared_ptr<VLSettingItemController> VLVUISettingMgr::itemSettingControllerFromMeetingType(
    std::int32_t meetingType) {
  return controllerOfType(controllerTypeFromMeetingType(meetingType));
}

void VLVUISettingMgr::itemViewWillAppear(std::int32_t DunlinTabType) {
  auto controller = itemSettingControllerFromVUIType(DunlinTabType);
  // Without a controller the observers are not told either; tab type 8, for one, gives type 0 and
  // ends here unless that type is registered.
  if (!controller) return;
  // Set before the post and the controller's own call, so both run with the type in place. Tab
  // pages use 0 and meeting pages 1, and a controller reached from both sides carries the value of
  // the latest entry.
  controller->setBussinessType(0);
  VLRouterCenter::shared().posterForProtocol<VLVUISettingProtocol>().post(
      [&](VLVUISettingProtocol& target) { target.ptSettingItemViewWillAppear(DunlinTabType); });
  controller->vlViewWillAppear();
  // Runs after the appear call and is paired with unInitModele() in itemViewWillDisappear(). The
  // meeting page methods call neither.
  controller->initModule();
}

void VLVUISettingMgr::itemViewWillDisappear(std::int32_t DunlinTabType) {
  auto controller = itemSettingControllerFromVUIType(DunlinTabType);
  if (!controller) return;
  // The observers hear of the page's going while its module is still initialised.
  VLRouterCenter::shared().posterForProtocol<VLVUISettingProtocol>().post(
      [&](VLVUISettingProtocol& target) { target.ptSettingItemViewWillDisappear(DunlinTabType); });
  controller->vlViewWillDisappear();
  controller->unInitModele();
}

void VLVUISettingMgr::onSettingPageEnter(std::int32_t meetingType) {
  VLSettingLog("meetingType = %d", meetingType);
  auto controller = itemSettingControllerFromMeetingType(meetingType);
  if (!controller) return;
  controller->setBussinessType(1);
  VLRouterCenter::shared().posterForProtocol<VLVUISettingProtocol>().post(
      [&](VLVUISettingProtocol& target) { target.mtSettingPageEnter(meetingType); });
  controller->vlViewWillAppear();
  // Kept for settingWillClose(). A meeting type without a controller returned above, so it leaves
  // the earlier value in place.
  currentMeetingType_ = meetingType;
}

void VLVUISettingMgr::onSettingPageLeave(std::int32_t meetingType) {
  VLSettingLog("meetingType = %d", meetingType);
  auto controller = itemSettingControllerFromMeetingType(meetingType);
  if (!controller) return;
  VLRouterCenter::shared().posterForProtocol<VLVUISettingProtocol>().post(
      [&](VLVUISettingProtocol& target) { target.mtSettingPageLeave(meetingType); });
  controller->vlViewWillDisappear();
}

void VLVUISettingMgr::settingWillShow() { VLSettingLog("settingWillShow"); }

void VLVUISettingMgr::settingWillClose() {
  VLSettingLog("self.currentMeetingType = %d", currentMeetingType_);
  // 0 counts as no meeting page, so there is nothing to tell.
  if (currentMeetingType_ == 0) return;
  // Tells only the controller; the observers get no mtSettingPageLeave() from here.
  if (auto controller = itemSettingControllerFromMeetingType(currentMeetingType_)) controller->vlViewWillDisappear();
}
