#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Curlew/CVUINewSettingEventHandler.h"
#include "Foundation/Clock.h"
#include "Foundation/NSObject.h"
#include "SettingDialog/Page/VLSettingItemController.h"

class VLSettingEventHandleMgr;
struct VLSettingVuiEvent;

// The handler installed into the declarative panels' manager. The engine may
// call it on any thread: it sorts each event by id into an item type and
// hands it to its manager, or serves it itself.
class VLSettingEventHandler : public CVUINewSettingEventHandler {
 public:
  void OnSettingUIEvent(VUIClientSettingEventParam& param) override;
  void setHandleMgr(std::weak_ptr<VLSettingEventHandleMgr> mgr);

  // How long a copy waits for a busy main thread before it leaves the copy
  // queued there and returns.
  static void setMainThreadWaitLimitForTesting(TimeDelta limit);

 private:
  std::shared_ptr<VLSettingEventHandleMgr> handleMgr() const;

  mutable std::mutex mutex_;
  std::weak_ptr<VLSettingEventHandleMgr> hanldeMgr_;
};

// Owns the handler, installs and removes it, keeps the item controllers by
// type and dispatches each event to the controller of its type or else to
// the tab of that type.
class VLSettingEventHandleMgr : public NSObject {
 public:
  static std::shared_ptr<VLSettingEventHandleMgr> shared();

  void initHandle();
  void cleanUp();
  static std::string uniqueKeyForControllerType(VLSettingItemType type);
  // The key comes from the controller's type; types outside 1..10 count as 0.
  void registerController(const std::shared_ptr<VLSettingItemController>& controller);
  void unregisterController(const std::shared_ptr<VLSettingItemController>& controller);
  void dispatchEvent(const VLSettingVuiEvent& event);
  // The engine's language id (an LCID) for the host's language; 0 when unknown.
  static std::int32_t getVUILanguageID();

  // The General page's list of web-app versions (event 7).
  void updateVeltOrchardVersions();

  VLSettingEventHandler& handler() { return handler_; }
  std::shared_ptr<VLSettingItemController> controllerForKey(const std::string& key);
  std::size_t controllerCount();

 private:
  // The maps are read from the engine's thread too.
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<VLSettingItemController>> controllers_;
  VLSettingEventHandler handler_;
};
