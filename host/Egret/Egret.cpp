#include <atomic>
#include <memory>

#include "Egret/Controls.h"
#include "Egret/IVQConfContext.h"
#include "Egret/IVQConfUIMgr.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"

namespace {
struct ConfState {
  std::atomic<bool> contextPresent{false};
  std::atomic<int> webEnableAutoHide{0};
  std::atomic<int> checked{0};
  std::atomic<bool> reportsLocked{false};
  std::atomic<bool> locked{false};
  std::atomic<bool> ptLogin{false};
  std::atomic<int> switchThemeDisabled{0};
};
ConfState& state() {
  static ConfState* s = new ConfState();
  return *s;
}

class SimulatedConfContext : public IVQConfContext {
 public:
  int IsWebEnableAutoHideInterfaces() override { return state().webEnableAutoHide; }
  int IsCheckedNotAllowAutoHideInterfaces(bool* locked) override {
    if (locked && state().reportsLocked) *locked = state().locked;
    return state().checked;
  }
  int IsSwitchThemeDisabled() override { return state().switchThemeDisabled; }
};

class SimulatedConfUIMgr : public NSObject, public IVQConfUIMgr {};
}  // namespace

IVQConfContext* VLConfHelper::getConfContext() {
  static SimulatedConfContext* context = new SimulatedConfContext();
  return state().contextPresent ? context : nullptr;
}

std::shared_ptr<VQConfHelper> VQConfHelper::sharedConfHelper() {
  static std::shared_ptr<VQConfHelper> helper = std::make_shared<VQConfHelper>();
  return helper;
}

bool VQConfHelper::isPTLogin() const { return state().ptLogin; }

namespace egret_controls {
void setConfContextPresent(bool present) { state().contextPresent = present; }
void setWebEnableAutoHideInterfaces(int value) { state().webEnableAutoHide = value; }
void setNotAllowAutoHideInterfaces(int checked, bool reportsLocked, bool locked) {
  state().checked = checked;
  state().reportsLocked = reportsLocked;
  state().locked = locked;
}
void setPTLogin(bool loggedIn) { state().ptLogin = loggedIn; }
void setSwitchThemeDisabled(int value) { state().switchThemeDisabled = value; }
void setConfUIPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<IVQConfUIMgr>(std::make_shared<SimulatedConfUIMgr>());
  else
    router.removeSingletonForProtocol<IVQConfUIMgr>();
}
void reset() {
  auto& s = state();
  s.contextPresent = false;
  s.webEnableAutoHide = 0;
  s.checked = 0;
  s.reportsLocked = false;
  s.locked = false;
  s.ptLogin = false;
}
}  // namespace egret_controls
