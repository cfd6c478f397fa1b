/*
 * Keeps notification options in state().notify and hands them back, with switches that make some
 * reads or writes fail. Values set through the hint line and badge setters come back through
 * GetOption, which looks them up by option type. The store takes no lock of its own and relies on
 * the main thread check in each method.
 */
#include "App/SimulatedPTApp+Internal.h"
#include "Foundation/VLKitShared.h"
#include "Foundation/VLThreadCheck.h"

using namespace vl_ptapp;

namespace {

// A real store of options; main thread only, as the settings pages use it.
class SimNotificationSettingMgr : public NotificationSettingMgr {
 public:
  std::int32_t GetOption(NotificationSettingOption& option) override {
    VL_CHECK_MAIN_THREAD();
    auto& store = state().notify;
    auto it = store.options.find(option.type);
    // On failure 0 is returned and the caller's option is left untouched.
    if (store.queriesFail || it == store.options.end()) return 0;
    option.value = it->second.value;
    option.hintLineMode = it->second.hintLineMode;
    option.privateUnreadBadge = it->second.privateUnreadBadge;
    option.cmcUnreadCount = it->second.cmcUnreadCount;
    option.receiveMode = it->second.receiveMode;
    option.receiveSubMode = it->second.receiveSubMode;
    return 1;
  }
  std::int32_t SetSidebarOption(std::int32_t& type, std::int32_t& value) override {
    VL_CHECK_MAIN_THREAD();
    auto& store = state().notify;
    // A zero sidebarWriteResult drops the write. Otherwise just the value changes, and an entry's
    // mandatory flag is kept.
    if (store.sidebarWriteResult) store.sidebar[type].value = value;
    return store.sidebarWriteResult;
  }
  std::int32_t GetSidebarOption(std::int32_t& type, std::int32_t& mandatory) override {
    VL_CHECK_MAIN_THREAD();
    auto& sidebar = state().notify.sidebar;
    auto it = sidebar.find(type);
    if (it == sidebar.end()) return 0;
    mandatory = it->second.mandatory;
    return it->second.value;
  }
  std::int32_t SetHintLine(std::int32_t mode) override {
    VL_CHECK_MAIN_THREAD();
    // Modes other than 1 and 2 are refused before anything is stored. SetHintLine(2) makes
    // GetOption for type 3 report hintLineMode 2, creating that entry if it was absent.
    if (mode != 1 && mode != 2) return 0;
    state().notify.options[3].hintLineMode = mode;
    return 1;
  }
  void SetPrivateUnreadBadge(bool show) override {
    VL_CHECK_MAIN_THREAD();
    state().notify.options[5].privateUnreadBadge = show;
  }
  std::int32_t SetCMCUnreadCount(bool show) override {
    VL_CHECK_MAIN_THREAD();
    state().notify.options[6].cmcUnreadCount = show;
    return 1;
  }
  std::int32_t GetInCallMute(std::int32_t& value, std::int32_t) override {
    VL_CHECK_MAIN_THREAD();
    if (state().notify.inCallMuteReadFails) return 0;
    value = state().notify.inCallMute;
    return 1;
  }
  std::int32_t SetInCallMute(std::int32_t& value) override {
    VL_CHECK_MAIN_THREAD();
    state().notify.inCallMute = value;
    return 1;
  }
};

}  // namespace

NotificationSettingMgr* vl_ptapp::notificationSettingMgr() { return VLKitShared<SimNotificationSettingMgr>().get(); }
