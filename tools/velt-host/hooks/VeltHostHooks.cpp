#include "VeltHostHooks.h"

#include <cstdint>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLUnsharablePanel.h"
#include "VeltSettingAudioShareHook.h"
#include "VeltSettingComponentHook.h"
#include "VeltSettingDescribeHook.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEncryptKeyPanelHook.h"
#include "VeltSettingEncryptOutlineHook.h"
#include "VeltSettingServiceHook.h"
#include "VeltSettingTabsHook.h"

namespace {
int clickSideBarRow(long row) {
  auto mgr = VLSettingMgr::shared();
  if (!mgr->isWindowLoadedAndVisible()) return 0;
  auto table = mgr->leftTableView();
  if (row < 0 || row >= table->numberOfRows()) return 0;
  table->selectRowIndexes(row, false);
  return 1;
}

int pressKey(int keyCode, unsigned long long modifierFlags) {
  if (keyCode < 0 || keyCode > 0xFFFF) return 0;
  auto code = static_cast<std::uint16_t>(keyCode);
  auto mgr = VLSettingMgr::shared();
  auto key = NSApplication::shared().keyWindow();
  bool settings = mgr->isWindowLoadedAndVisible() && (!key || key == mgr->window());
  if (settings) {
    // A dialog in the window's alert slot has the keyboard.
    auto slot = mgr->panel()->alertViewWindow();
    // Through the application, so the local key monitors see it first.
    NSApplication::shared().sendEvent(NSEvent::keyDown(code, modifierFlags), slot && slot->isVisible() ? slot : mgr->window());
    return 1;
  }
  // The host's own windows are not the module's to press keys in.
  if (!key || !key->isVisible() || !key->isKeyWindow() || key->title().empty()) return 0;
  NSApplication::shared().sendEvent(NSEvent::keyDown(code, modifierFlags), key);
  return 2;
}

const VeltHostHooks kHooks = {VeltSettingDescribe,
                              clickSideBarRow,
                              pressKey,
                              VeltSettingServiceRequest,
                              VeltSettingEncryptOutlineRequest,
                              VeltSettingEncryptKeyPanelRequest,
                              VeltSettingTabsRequest,
                              VeltSettingEffectsRequest,
                              VeltSettingComponentRequest,
                              VeltSettingAudioShareRequest};
}  // namespace

extern "C" const VeltHostHooks* VeltHostGetHooks() { return &kHooks; }
