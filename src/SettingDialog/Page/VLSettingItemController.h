#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "SettingAPI/VLSettingPageNumbers.h"

class IVLSettingWindow;
struct VUIClientSettingEventParam;
struct VLSettingVuiEvent;

// Base of the controllers that serve a declarative panel's events. Each
// subclass answers its own constant type.
class VLSettingItemController : public NSObject {
 public:
  // Runs once, after the controller is made (registrations needing itself).
  virtual void init() {}
  virtual VLSettingItemType type() const { return 0; }
  void setType(VLSettingItemType type) { storedType_ = type; }
  // 0 while shown as a page of the Settings window, 1 from a meeting's settings.
  std::uint64_t bussinessType() const { return bussinessType_; }
  void setBussinessType(std::uint64_t type) { bussinessType_ = type; }

  virtual void vlViewWillAppear() {}
  virtual void vlViewWillDisappear() {}
  virtual void initModule() {}
  virtual void unInitModele() {}
  virtual void onSettingUIEvent(VUIClientSettingEventParam* eventParam) { (void)eventParam; }
  virtual void onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) { (void)eventParam; }
  // Events of a meeting's settings page (type 1) go to onSettingUIEventFromMeeting.
  void dispatchEvent(const VLSettingVuiEvent& event);
  virtual void setVUIAdvanceMode(bool advanced) { (void)advanced; }
  virtual bool DunlinAdvanceMode() { return false; }
  virtual void refreshModelUI() {}
  // The statistics controller refreshes its bandwidth-limit information.
  virtual void eventBandWidthLimitChanged() {}

  // The Settings window the controller's dialogs and toasts go to. A
  // controller lives for the process and serves meetings' pages too, so it
  // takes the window from the router, as managers do; nil when none is bound.
  std::shared_ptr<IVLSettingWindow> settingWindow() const;

 private:
  VLSettingItemType storedType_ = 0;
  std::uint64_t bussinessType_ = 0;
};
