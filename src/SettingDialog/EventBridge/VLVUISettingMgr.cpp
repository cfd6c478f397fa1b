/*
 * Turns tab ids, panel types and meeting page types into item types and drives the controller
 * registered for that type as its page comes and goes. shared() resets the event manager first,
 * then initController fills both that manager and the map here from the page table, so events and
 * appearance calls reach the same controllers. An appearance call looks up its controller, tells
 * the listeners and then the controller; when the lookup finds none, nobody is told. The last
 * meeting page entered is remembered for settingWillClose.
 */
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"

#include <mutex>

#include "Base/VLSettingLog.h"
#include "Foundation/NSString.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "SettingDialog/EventBridge/VLVUISettingProtocol.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "Starling/VLRouterCenter.h"

// Not VLSingleton<T>: the router owns the manager, whose release must take the handler out of the engine.
std::shared_ptr<VLVUISettingMgr> VLVUISettingMgr::shared() {
  // The router runs this outside its lock, so two first look-ups can both get
  // here. A second manager would be dropped by the router, and its release
  // would take the handler out of the engine for the one it kept: while one
  // lives, every call answers it. Held weakly, so releasing it still cleans up.
  // Never destroyed, so a call during exit finds them.
  struct Live {
    // Recursive because the setup in shared() runs under this lock: a controller factory that
    // calls shared() on the same thread gets back in instead of deadlocking.
    std::recursive_mutex mutex;
    std::weak_ptr<VLVUISettingMgr> mgr;
  };
  static auto* live = new Live();
  std::lock_guard lock(live->mutex);
  if (auto mgr = live->mgr.lock()) return mgr;
  auto mgr = std::make_shared<VLVUISettingMgr>();
  // Stored before the setup starts, so a nested call during it finds this manager and doesn't
  // build a second one.
  live->mgr = mgr;
  // initHandle empties the event manager's controller map, so it has to come before
  // initController; the other way round, the controllers just registered there would be lost.
  VLSettingEventHandleMgr::shared()->initHandle();
  mgr->initController();
  return mgr;
}

// Registers the class only; no manager is built here.
void VLVUISettingMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLVUISettingMgr>(VLClass<VLVUISettingMgr>{});
}

// The event manager holds its own references to the controllers, and cleanUp drops those after
// taking the handler out of the engine. The typed pointers keep their controllers alive until the
// members are destroyed, after this body.
VLVUISettingMgr::~VLVUISettingMgr() {
  VLSettingLog("%p", static_cast<void*>(this));
  controllers_.clear();
  VLSettingEventHandleMgr::shared()->cleanUp();
}

// Makes new controllers from the page table; pages without a factory are skipped.
void VLVUISettingMgr::initController() {
  controllers_.clear();
  for (const auto& page : VLSettingPages())
    if (page.makeController) registerController(page.makeController());
  // The typed pointers are set only here, from the map just filled; each is null if its type has
  // no controller or one of another class. A later register or unregister call leaves them as they
  // are, so they can keep a controller alive that has left the map.
  audioController_ = std::dynamic_pointer_cast<VLAuidoSettingController>(controllerOfType(VLSettingItemTypeAudio));
  shareController_ = std::dynamic_pointer_cast<VLShareSettingItemController>(controllerOfType(VLSettingItemTypeShare));
  recordController_ =
      std::dynamic_pointer_cast<VLRecordingSettingController>(controllerOfType(VLSettingItemTypeRecording));
  accController_ =
      std::dynamic_pointer_cast<VLAccessibilitySettingController>(controllerOfType(VLSettingItemTypeAccessibility));
  meetingController_ =
      std::dynamic_pointer_cast<VLSettingMeetingController>(controllerOfType(VLSettingItemTypeMeeting));
  statisticController_ =
      std::dynamic_pointer_cast<VLStatisticSettingController>(controllerOfType(VLSettingItemTypeStatistic));
}

std::string VLVUISettingMgr::uniqueKeyForControllerType(VLSettingItemType type) {
  // Asked on every page appear and disappear: no format pass.
  return "VUISettingMgr_" + std::to_string(static_cast<unsigned long>(type));
}

// One controller per type: a later one replaces the earlier in both maps. The keys differ for
// types outside 1..10: type 12 is stored here as "VUISettingMgr_12", but the event manager counts
// it as 0, where all such types share one slot.
void VLVUISettingMgr::registerController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  controllers_[uniqueKeyForControllerType(controller->type())] = controller;
  VLSettingEventHandleMgr::shared()->registerController(controller);
}

// Removal goes by type, not by pointer: whichever controller is stored under this one's type
// leaves the map.
void VLVUISettingMgr::unregisterController(const std::shared_ptr<VLSettingItemController>& controller) {
  if (!controller) return;
  controllers_.erase(uniqueKeyForControllerType(controller->type()));
  VLSettingEventHandleMgr::shared()->unregisterController(controller);
}

// Any value no page claims answers general.
VLSettingItemType VLVUISettingMgr::controllerTypeFromTabID(VLSettingTabID tabID) {
  auto* page = VLSettingPageWithTabID(tabID);
  return page ? page->itemType : VLSettingItemTypeGeneral;
}

// Shares the general fallback, so an unknown panel type drives the general controller instead of
// being ignored.
VLSettingItemType VLVUISettingMgr::controllerTypeFromSettingTabType(std::int32_t DunlinTabType) {
  auto* page = VLSettingPageWithPanelType(DunlinTabType);
  return page ? page->itemType : VLSettingItemTypeGeneral;
}

VLSettingItemType VLVUISettingMgr::controllerTypeFromMeetingType(std::int32_t meetingType) {
  auto* page = VLSettingPageWithMeetingType(meetingType);
  return page ? page->itemType : VLSettingItemTypeGeneral;
}

// Uses find, so asking for an unknown key gives null and adds no empty entry.
std::shared_ptr<VLSettingItemController> VLVUISettingMgr::controllerForKey(const std::string& key) const {
  auto it = controllers_.find(key);
  return it == controllers_.end() ? nullptr : it->second;
}

std::shared_ptr<VLSettingItemController> VLVUISettingMgr::controllerOfType(VLSettingItemType type) {
  return controllerForKey(uniqueKeyForControllerType(type));
}

// Null here means that the resolved item type has no controller, since an unknown number has
// already become general.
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
  if (!controller) return;
  // 0 marks a page shown through this path, 1 one entered through onSettingPageEnter. It is set
  // first, so listeners and vlViewWillAppear already find the new value.
  controller->setBussinessType(0);
  VLRouterCenter::shared().posterForProtocol<VLVUISettingProtocol>().post(
      [&](VLVUISettingProtocol& target) { target.ptSettingItemViewWillAppear(DunlinTabType); });
  controller->vlViewWillAppear();
  // Paired with unInitModele in itemViewWillDisappear; the meeting page calls below don't touch
  // the module.
  controller->initModule();
}

// Keeps the order of the appear call: listeners first, then the controller's view, its module
// last.
void VLVUISettingMgr::itemViewWillDisappear(std::int32_t DunlinTabType) {
  auto controller = itemSettingControllerFromVUIType(DunlinTabType);
  if (!controller) return;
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
  // Reached only when a controller was found, so a page without one leaves the earlier value in
  // place.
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
  // 0 is the starting value, before a meeting page has been stored, so there is no controller to
  // tell.
  if (currentMeetingType_ == 0) return;
  // Tells the controller alone; listeners get no mtSettingPageLeave from here.
  if (auto controller = itemSettingControllerFromMeetingType(currentMeetingType_)) controller->vlViewWillDisappear();
}
