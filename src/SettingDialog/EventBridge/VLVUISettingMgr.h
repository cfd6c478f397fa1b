/*
 * Declares the manager that callers reach through IVLVUISettingMgr. The lookups work in two steps:
 * a number is mapped to an item type by a static method, then the type's key finds the controller
 * in one map. The typed accessors bypass that map and return pointers cached by initController.
 * Instances should come from shared(), since constructing one directly neither installs the event
 * handler nor makes the controllers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"
#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingDialog/Page/VLSettingItemController.h"

// Forward declarations are enough for the shared_ptr members and accessors; code that calls into a
// controller includes its header.
class VLAuidoSettingController;
class VLShareSettingItemController;
class VLRecordingSettingController;
class VLAccessibilitySettingController;
class VLSettingMeetingController;
class VLStatisticSettingController;

// The router singleton behind IVLVUISettingMgr: it installs the panel event
// handler, owns the six built-in item controllers, maps tab ids, declarative
// tab types and meeting page types to item types, and relays page appearance.
class VLVUISettingMgr : public NSObject, public IVLVUISettingMgr {
 public:
  // The router's factory: the live manager, or a new started one when none
  // lives.
  static std::shared_ptr<VLVUISettingMgr> shared();
  // Has to run before the router is asked for IVLVUISettingMgr, as it makes the class known there.
  static void load();
  // Also empties the shared event manager, so panel events stop reaching the controllers once this
  // manager is released.
  ~VLVUISettingMgr() override;

  // Drops the map's controllers and builds new ones; shared() calls it after the event handler is
  // installed.
  void initController();
  void registerController(const std::shared_ptr<VLSettingItemController>& controller);
  void unregisterController(const std::shared_ptr<VLSettingItemController>& controller);
  // The prefix differs from the event manager's, so a key from one class finds nothing in the
  // other.
  static std::string uniqueKeyForControllerType(VLSettingItemType type);
  std::shared_ptr<VLSettingItemController> controllerForKey(const std::string& key) const;

  // Static and free of manager state: the answers come from the page table alone.
  static VLSettingItemType controllerTypeFromTabID(VLSettingTabID tabID);
  static VLSettingItemType controllerTypeFromSettingTabType(std::int32_t DunlinTabType);
  static VLSettingItemType controllerTypeFromMeetingType(std::int32_t meetingType);

  std::shared_ptr<VLSettingItemController> itemSettingControllerFromVUIType(std::int32_t DunlinTabType) override;
  std::shared_ptr<VLSettingItemController> itemSettingControllerFromTabID(VLSettingTabID tabID) override;
  std::shared_ptr<VLSettingItemController> itemSettingControllerFromMeetingType(std::int32_t meetingType) override;

  // Calls come in pairs, since appearing starts the controller's module and disappearing ends it.
  void itemViewWillAppear(std::int32_t DunlinTabType) override;
  void itemViewWillDisappear(std::int32_t DunlinTabType) override;
  void onSettingPageEnter(std::int32_t meetingType) override;
  void onSettingPageLeave(std::int32_t meetingType) override;
  void settingWillShow() override;
  void settingWillClose() override;

  std::int32_t currentMeetingType() const { return currentMeetingType_; }
  const std::shared_ptr<VLAuidoSettingController>& audioController() const { return audioController_; }
  const std::shared_ptr<VLShareSettingItemController>& shareController() const { return shareController_; }
  const std::shared_ptr<VLRecordingSettingController>& recordController() const { return recordController_; }
  const std::shared_ptr<VLAccessibilitySettingController>& accController() const { return accController_; }
  const std::shared_ptr<VLSettingMeetingController>& meetingController() const { return meetingController_; }
  const std::shared_ptr<VLStatisticSettingController>& statisticController() const { return statisticController_; }

 private:
  // Null when no controller is registered for the type.
  std::shared_ptr<VLSettingItemController> controllerOfType(VLSettingItemType type);

  // Keyed by uniqueKeyForControllerType. It has no lock of its own, so calls that read and change
  // it must not overlap.
  std::map<std::string, std::shared_ptr<VLSettingItemController>> controllers_;
  // Meeting type of the last page entered; 0 until then.
  std::int32_t currentMeetingType_ = 0;
  // Second owners of controllers from the map, already cast to their classes; they are null before
  // initController has run.
  std::shared_ptr<VLAuidoSettingController> audioController_;
  std::shared_ptr<VLShareSettingItemController> shareController_;
  std::shared_ptr<VLRecordingSettingController> recordController_;
  std::shared_ptr<VLAccessibilitySettingController> accController_;
  std::shared_ptr<VLSettingMeetingController> meetingController_;
  std::shared_ptr<VLStatisticSettingController> statisticController_;
};
